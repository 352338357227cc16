#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchMonitoringClientFactory.h"

#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayerFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ZarnUboSwitchThriftClientsFabric.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftConfigProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftEthernetProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftInterfacesProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLLDPProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftPTPProxyClient.h"

#include <stdexcept>

namespace Qor::ZarnUboSwitchService::Client
{

namespace Interfaces = ZarnUboSwitch::Domain::Interfaces;
using namespace Thrift;

std::unique_ptr<Interfaces::IZarnUboSwitchMonitoringClientFactory>
ZarnUboSwitchMonitoringClientFactory::CreateSimpleClientFactory(const std::string& host, int port,
                                                                int connectionTimeoutMs, int receiveTimeoutMs)
{
    return std::make_unique<ZarnUboSwitchMonitoringClientFactory>(
        std::make_shared<ThriftTransportProtocolLayerFactory>(host, port, connectionTimeoutMs, receiveTimeoutMs));
}

ZarnUboSwitchMonitoringClientFactory::ZarnUboSwitchMonitoringClientFactory(
    std::shared_ptr<IThriftTransportProtocolLayerFactory> layerFactory)
    : m_layerFactory(std::move(layerFactory))
{
    if (!m_layerFactory)
    {
        throw std::invalid_argument("ZarnUboSwitchMonitoringClientFactory needs a layer factory");
    }
}

template <typename Proxy>
std::unique_ptr<Proxy> ZarnUboSwitchMonitoringClientFactory::MakeProxy() const
{
    return std::make_unique<Proxy>(std::make_shared<ZarnUboSwitchThriftClientsFabric>(m_layerFactory->Create()));
}

std::unique_ptr<Interfaces::IZarnUboSwitchConfigClient>
ZarnUboSwitchMonitoringClientFactory::CreateZarnUboSwitchConfigProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftConfigProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchEthernetClient>
ZarnUboSwitchMonitoringClientFactory::CreateZarnUboSwitchEthernetProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftEthernetProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchInterfacesClient>
ZarnUboSwitchMonitoringClientFactory::CreateZarnUboSwitchInterfacesProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftInterfacesProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchLLDPClient>
ZarnUboSwitchMonitoringClientFactory::CreateZarnUboSwitchLLDPProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftLLDPProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchPTPClient>
ZarnUboSwitchMonitoringClientFactory::CreateZarnUboSwitchPTPProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftPTPProxyClient>();
}

} // namespace Qor::ZarnUboSwitchService::Client
