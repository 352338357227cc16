#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchClientFactory.h"

#include <stdexcept>

#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftFramedTransportProtocolLayerFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayerFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ZarnUboSwitchThriftClientsFabric.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftConfigProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftEthernetProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftGeneralPurposeProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftHwMonitoringProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftInterfacesProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLLDPProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLinkAggregationProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftManagementProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftMcRouteProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftMirroringProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftNattingProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftPTPProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftProtectionSwitchingProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftVirtualInterfacesProxyClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftVlanProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client
{

namespace Interfaces = ZarnUboSwitch::Domain::Interfaces;
using namespace Thrift;

namespace
{

// Port numbers run to 65535: a 16-bit value is read as unsigned so that the
// upper half of the range does not turn into negative numbers.
std::int32_t PortNumber(std::int16_t port)
{
    return static_cast<std::int32_t>(static_cast<std::uint16_t>(port));
}

std::shared_ptr<IThriftTransportProtocolLayerFactory>
Required(const std::shared_ptr<IThriftTransportProtocolLayerFactory>& layerFactory)
{
    if (!layerFactory)
    {
        throw std::invalid_argument("ZarnUboSwitchClientFactory needs a layer factory");
    }
    return layerFactory;
}

} // namespace

ZarnUboSwitchClientFactory* ZarnUboSwitchClientFactory::CreateSimpleClientFactory(const std::string& host,
                                                                                  std::int16_t port,
                                                                                  std::int32_t connectTimeoutMs,
                                                                                  std::int32_t receiveTimeoutMs)
{
    return new ZarnUboSwitchClientFactory(std::make_shared<ThriftTransportProtocolLayerFactory>(
        host, PortNumber(port), connectTimeoutMs, receiveTimeoutMs));
}

ZarnUboSwitchClientFactory* ZarnUboSwitchClientFactory::CreateNonBlockingClientFactory(const std::string& host,
                                                                                       std::int16_t port,
                                                                                       std::int32_t connectTimeoutMs,
                                                                                       std::int32_t receiveTimeoutMs)
{
    return new ZarnUboSwitchClientFactory(std::make_shared<ThriftFramedTransportProtocolLayerFactory>(
        host, PortNumber(port), connectTimeoutMs, receiveTimeoutMs));
}

ZarnUboSwitchClientFactory::ZarnUboSwitchClientFactory(
    const std::shared_ptr<IThriftTransportProtocolLayerFactory>& layerFactory)
    : m_layerFactory(Required(layerFactory))
{
}

template <typename Proxy>
std::unique_ptr<Proxy> ZarnUboSwitchClientFactory::MakeProxy() const
{
    // The proxy becomes the only owner of the fabric and, through it, of the layer.
    return std::make_unique<Proxy>(std::make_shared<ZarnUboSwitchThriftClientsFabric>(m_layerFactory->Create()));
}

std::unique_ptr<Interfaces::IZarnUboSwitchConfigClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchConfigProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftConfigProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchEthernetClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchEthernetProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftEthernetProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchGeneralPurposeClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchGeneralPurposeProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftGeneralPurposeProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchHwMonitoringClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchHwMonitoringProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftHwMonitoringProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchInterfacesClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchInterfacesProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftInterfacesProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchLinkAggregationClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchLinkAggregationProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftLinkAggregationProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchLLDPClient> ZarnUboSwitchClientFactory::CreateZarnUboSwitchLLDPProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftLLDPProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchMcRouteClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchMcRouteProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftMcRouteProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchMirroringClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchMirroringProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftMirroringProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchNattingClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchNattingProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftNattingProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchProtectionSwitchingClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchProtectionSwitchingProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftProtectionSwitchingProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchPTPClient> ZarnUboSwitchClientFactory::CreateZarnUboSwitchPTPProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftPTPProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchVirtualInterfacesClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchVirtualInterfacesProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftVirtualInterfacesProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchVlanClient> ZarnUboSwitchClientFactory::CreateZarnUboSwitchVlanProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftVlanProxyClient>();
}

std::unique_ptr<Interfaces::IZarnUboSwitchManagementClient>
ZarnUboSwitchClientFactory::CreateZarnUboSwitchManagementProxyClient()
{
    return MakeProxy<ZarnUboSwitchThriftManagementProxyClient>();
}

} // namespace Qor::ZarnUboSwitchService::Client
