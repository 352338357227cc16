/*
 * Test doubles for the switch client factory. A shared FakeBackend holds an accept flag and a list
 * of requested board update paths, and FakeClientFactory hands out FakeGeneralPurposeClient
 * objects bound to that backend while returning null for every other service client. Opening a
 * general purpose client throws DomainException unless the backend accepts, so a test can simulate
 * an unreachable backend by leaving the flag false. BoardUpdater appends to the backend, so a test
 * reads boardUpdates afterwards to see which updates were requested and in what order. The backend
 * must outlive the factory and every client made from it, because both keep references to it.
 */
#pragma once

#include <string>
#include <vector>

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchManagementClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVirtualInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"

namespace ApplianceTest
{

namespace Interfaces = Qor::ZarnUboSwitch::Domain::Interfaces;
namespace Dto = Qor::ZarnUboSwitch::Domain::Dto;

// A backend that records the board updates asked of it and accepts or refuses them.
class FakeBackend
{
public:
    // Defaults to false, so a fresh backend makes Open throw until a test sets it to true.
    bool accepts = false;
    // One entry per BoardUpdater call, in call order, with duplicates kept.
    std::vector<std::string> boardUpdates;
};

// Apart from Open and BoardUpdater, every method returns an empty string or zero, or does nothing.
class FakeGeneralPurposeClient : public Interfaces::IZarnUboSwitchGeneralPurposeClient
{
public:
    explicit FakeGeneralPurposeClient(FakeBackend& backend)
        : m_backend(backend)
    {
    }
    void Open() override
    {
        // Open is the only method that checks accepts, so BoardUpdater still records paths on a
        // client that was never opened.
        if (!m_backend.accepts)
            throw Qor::ZarnUboSwitch::Domain::Exception::DomainException("backend unreachable");
    }
    void Close() override {}
    std::string GetVersion(Dto::Header const&, Dto::ModuleVersion) override { return {}; }
    std::string GetUniqueId(Dto::Header const&) override { return {}; }
    // The header is ignored and the path is stored as given.
    void BoardUpdater(Dto::Header const&, std::string const& path) override { m_backend.boardUpdates.push_back(path); }
    void Reboot(Dto::Header const&) override {}
    void DumpCurrentConfigToLog(Dto::Header const&) override {}
    std::string DumpCurrentConfig(Dto::Header const&) override { return {}; }
    std::int64_t GetUserFlags(Dto::Header const&) override { return 0; }
    void SetUserFlags(Dto::Header const&, std::int64_t) override {}

private:
    // A reference, so all clients from one factory write to the same backend and none of them owns
    // it.
    FakeBackend& m_backend;
};

// Only the GeneralPurpose client exists.
class FakeClientFactory : public Interfaces::IZarnUboSwitchClientFactory
{
public:
    explicit FakeClientFactory(FakeBackend& backend)
        : m_backend(backend)
    {
    }
    std::unique_ptr<Interfaces::IZarnUboSwitchGeneralPurposeClient>
    CreateZarnUboSwitchGeneralPurposeProxyClient() override
    {
        // Each call builds a new client, but all of them share the factory's backend.
        return std::make_unique<FakeGeneralPurposeClient>(m_backend);
    }
// The ## pasting puts the service name into both the interface type and the method name, so each
// argument must match the interface's spelling exactly, as in LLDP or PTP.
#define QOR_FAKE_ABSENT_CLIENT(Service)                                                                                \
    std::unique_ptr<Interfaces::IZarnUboSwitch##Service##Client> CreateZarnUboSwitch##Service##ProxyClient() override  \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }
    // Code under test that asks for any of these clients receives nullptr. The #undef below keeps
    // the macro out of files that include this header.
    QOR_FAKE_ABSENT_CLIENT(Config)
    QOR_FAKE_ABSENT_CLIENT(Ethernet)
    QOR_FAKE_ABSENT_CLIENT(HwMonitoring)
    QOR_FAKE_ABSENT_CLIENT(Interfaces)
    QOR_FAKE_ABSENT_CLIENT(LinkAggregation)
    QOR_FAKE_ABSENT_CLIENT(LLDP)
    QOR_FAKE_ABSENT_CLIENT(McRoute)
    QOR_FAKE_ABSENT_CLIENT(Mirroring)
    QOR_FAKE_ABSENT_CLIENT(Natting)
    QOR_FAKE_ABSENT_CLIENT(ProtectionSwitching)
    QOR_FAKE_ABSENT_CLIENT(PTP)
    QOR_FAKE_ABSENT_CLIENT(VirtualInterfaces)
    QOR_FAKE_ABSENT_CLIENT(Vlan)
    QOR_FAKE_ABSENT_CLIENT(Management)
#undef QOR_FAKE_ABSENT_CLIENT

private:
    // Only used to build general purpose clients.
    FakeBackend& m_backend;
};

} // namespace ApplianceTest
