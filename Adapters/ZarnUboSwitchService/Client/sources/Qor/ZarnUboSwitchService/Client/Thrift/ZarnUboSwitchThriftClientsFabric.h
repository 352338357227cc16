#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <thrift/protocol/TProtocol.h>

#include "Config.h"
#include "Ethernet.h"
#include "GeneralPurpose.h"
#include "HwMonitoring.h"
#include "Interfaces.h"
#include "LLDP.h"
#include "LagIf.h"
#include "Management.h"
#include "McRoute.h"
#include "Mirroring.h"
#include "Natting.h"
#include "PTP.h"
#include "PrsIf.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/IThriftTransportProtocolLayer.h"
#include "VirtualInterfaces.h"
#include "Vlan.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// The generated clients of the switch API services over one connection
// stack. Each service gets, on first use, its multiplexed protocol over the
// layer's protocol and its generated client over that protocol; both are kept
// for the fabric's life. The fabric owns the connection: destroying it closes
// the connection. Used by one thread at a time.
class ZarnUboSwitchThriftClientsFabric
{
public:
    enum ServiceName : std::int32_t
    {
        Config = 0,
        Ethernet = 1,
        GeneralPurpose = 2,
        HwMonitoring = 3,
        Interfaces = 4,
        LagIf = 5,
        LLDP = 6,
        McRoute = 7,
        Mirroring = 8,
        Natting = 9,
        PrsIf = 10,
        PTP = 11,
        VirtualInterfaces = 12,
        Vlan = 13,
        Management = 14
    };
    static constexpr std::size_t ServiceCount = 15;

    // The name the service's requests are sent under; empty for a value
    // outside the enumeration.
    static std::string MultiplexedName(ServiceName name);

    // Throws std::invalid_argument for an empty layer.
    explicit ZarnUboSwitchThriftClientsFabric(const std::shared_ptr<IThriftTransportProtocolLayer>& layer);
    // Builds its own buffered/binary layer from the connection values.
    ZarnUboSwitchThriftClientsFabric(const std::string& host, std::int32_t port, std::int32_t connectTimeoutMs,
                                     std::int32_t receiveTimeoutMs);
    // Closes the connection; a failure while closing does not leave it.
    ~ZarnUboSwitchThriftClientsFabric();

    ZarnUboSwitchThriftClientsFabric(const ZarnUboSwitchThriftClientsFabric&) = delete;
    ZarnUboSwitchThriftClientsFabric& operator=(const ZarnUboSwitchThriftClientsFabric&) = delete;

    void Open();
    bool IsOpen();
    void Close();

    // The service's multiplexed protocol, made on first use; empty for a value
    // outside the enumeration. Throws TTransportException NOT_OPEN when the
    // layer has no protocol (it was never created).
    std::shared_ptr<apache::thrift::protocol::TProtocol> GetProtocol(ServiceName name);

    std::shared_ptr<QorSwitchApi::ConfigClient> GetConfigClient();
    std::shared_ptr<QorSwitchApi::EthernetClient> GetEthernetClient();
    std::shared_ptr<QorSwitchApi::GeneralPurposeClient> GetGeneralPurposeClient();
    std::shared_ptr<QorSwitchApi::HwMonitoringClient> GetHwMonitoringClient();
    std::shared_ptr<QorSwitchApi::InterfacesClient> GetInterfacesClient();
    std::shared_ptr<QorSwitchApi::LagIfClient> GetLagIfClient();
    std::shared_ptr<QorSwitchApi::LLDPClient> GetLLDPClient();
    std::shared_ptr<QorSwitchApi::McRouteClient> GetMcRouteClient();
    std::shared_ptr<QorSwitchApi::MirroringClient> GetMirroringClient();
    std::shared_ptr<QorSwitchApi::NattingClient> GetNattingClient();
    std::shared_ptr<QorSwitchApi::PrsIfClient> GetPrsIfClient();
    std::shared_ptr<QorSwitchApi::PTPClient> GetPTPClient();
    std::shared_ptr<QorSwitchApi::VirtualInterfacesClient> GetVirtualInterfacesClient();
    std::shared_ptr<QorSwitchApi::VlanClient> GetVlanClient();
    std::shared_ptr<QorZarnAPI::ManagementClient> GetManagementClient();

private:
    template <typename Client>
    std::shared_ptr<Client> ClientOf(ServiceName name);

    std::shared_ptr<IThriftTransportProtocolLayer> m_layer;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    std::array<std::shared_ptr<apache::thrift::protocol::TProtocol>, ServiceCount> m_protocols;
    // Slot n holds the generated client of service n, of the type its getter names.
    std::array<std::shared_ptr<void>, ServiceCount> m_clients;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
