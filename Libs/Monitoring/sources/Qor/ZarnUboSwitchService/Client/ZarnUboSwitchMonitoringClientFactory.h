#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMonitoringClientFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/IThriftTransportProtocolLayerFactory.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitchService::Client
{

// Every proxy comes with a connection stack of its own: one TCP connection per query.
class ZarnUboSwitchMonitoringClientFactory
    : public ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMonitoringClientFactory
{
public:
    // Buffered transport and binary protocol, each reply complete within the
    // message deadline once begun; nothing connects yet.
    static std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMonitoringClientFactory>
    CreateSimpleClientFactory(const std::string& host, int port, int connectionTimeoutMs, int receiveTimeoutMs);

    explicit ZarnUboSwitchMonitoringClientFactory(
        std::shared_ptr<Thrift::IThriftTransportProtocolLayerFactory> layerFactory);

    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchConfigClient>
    CreateZarnUboSwitchConfigProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchEthernetClient>
    CreateZarnUboSwitchEthernetProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchInterfacesClient>
    CreateZarnUboSwitchInterfacesProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchLLDPClient>
    CreateZarnUboSwitchLLDPProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchPTPClient>
    CreateZarnUboSwitchPTPProxyClient() override;

private:
    template <typename Proxy>
    std::unique_ptr<Proxy> MakeProxy() const;

    const std::shared_ptr<Thrift::IThriftTransportProtocolLayerFactory> m_layerFactory;
};

} // namespace Qor::ZarnUboSwitchService::Client
