/*
 * Creates a ZarnUboSwitchServer that multiplexes the switch API services on one port. Its thread
 * pool is sized by the initial and maximum counts, and each connection has an idle limit. The two
 * creation overloads differ only in the management service: passing one selects the
 * fifteen-service form, and leaving it out selects the fourteen-service form. Each service arrives
 * as a const reference to a shared_ptr of its domain interface. The idle timeout defaults to
 * DefaultConnectionIdleTimeoutMs, so a connection silent for 60000 ms, one minute, between calls
 * is dropped. RedirectThriftMessage takes a plain const char* message, so it can be passed where a
 * C-style function of that signature is expected.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IConfigServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IEthernetServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IGeneralPurposeServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IHwMonitoringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILLDPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILinkAggregationServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IManagementServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMcRouteServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMirroringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/INattingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IPTPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IProtectionSwitchingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVirtualInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVlanServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchServer.h"

#include <memory>

namespace Qor::ZarnUboSwitchService::Server
{

// Builds the multiplexed thread-pool servers of the switch API services, each already
// serving on its own thread when it is returned; destroying it stops it.
class ZarnUboSwitchThreadPoolServerFactory
{
public:
    // How long a connection may stay silent between calls before the server drops it.
    static constexpr int DefaultConnectionIdleTimeoutMs = 60000;

    // Deleted so that no instance can exist. Every member is static, and callers use the class
    // only as a qualifier, as in
    // ZarnUboSwitchThreadPoolServerFactory::CreateZarnUboSwitchMultiplexedServer(...).
    ZarnUboSwitchThreadPoolServerFactory() = delete;

    // All fifteen services, "Management" included. The pool starts with the initial
    // worker count (at least 1) and grows up to the maximum (at least the initial count).
    static std::unique_ptr<ZarnUboSwitchServer> CreateZarnUboSwitchMultiplexedServer(
        int port, int initialThreadCount, int maximumThreadCount,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IConfigServerApplicationService>& config,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IEthernetServerApplicationService>& ethernet,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IGeneralPurposeServerApplicationService>& generalPurpose,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IHwMonitoringServerApplicationService>& hwMonitoring,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IInterfacesServerApplicationService>& interfaces,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILinkAggregationServerApplicationService>& linkAggregation,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILLDPServerApplicationService>& lldp,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IMcRouteServerApplicationService>& mcRoute,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IMirroringServerApplicationService>& mirroring,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::INattingServerApplicationService>& natting,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IProtectionSwitchingServerApplicationService>& protectionSwitching,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IPTPServerApplicationService>& ptp,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IVirtualInterfacesServerApplicationService>& virtualInterfaces,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IVlanServerApplicationService>& vlan,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IManagementServerApplicationService>& management,
        int connectionIdleTimeoutMs = DefaultConnectionIdleTimeoutMs);

    // The fourteen switch API services, without "Management"; GeneralPurpose then
    // performs board updates and reboots itself (LocalGeneralPurpose).
    static std::unique_ptr<ZarnUboSwitchServer> CreateZarnUboSwitchMultiplexedServer(
        int port, int initialThreadCount, int maximumThreadCount,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IConfigServerApplicationService>& config,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IEthernetServerApplicationService>& ethernet,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IGeneralPurposeServerApplicationService>& generalPurpose,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IHwMonitoringServerApplicationService>& hwMonitoring,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IInterfacesServerApplicationService>& interfaces,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILinkAggregationServerApplicationService>& linkAggregation,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILLDPServerApplicationService>& lldp,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IMcRouteServerApplicationService>& mcRoute,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IMirroringServerApplicationService>& mirroring,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::INattingServerApplicationService>& natting,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IProtectionSwitchingServerApplicationService>& protectionSwitching,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IPTPServerApplicationService>& ptp,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IVirtualInterfacesServerApplicationService>& virtualInterfaces,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IVlanServerApplicationService>& vlan,
        int connectionIdleTimeoutMs = DefaultConnectionIdleTimeoutMs);

    // Thrift's diagnostic output: the message and a newline on standard output.
    static void RedirectThriftMessage(const char* message);
};

} // namespace Qor::ZarnUboSwitchService::Server
