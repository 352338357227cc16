/*
 * Builds the client factory with one of two layer kinds and implements its proxy creators. The two
 * static constructors differ only in the layer factory they pass in, buffered/binary or
 * framed/compact, and both widen the 16-bit port to 32 bits. Each creator, generated by a macro,
 * asks the layer factory for a new created layer, wraps it in a new clients fabric and gives that
 * fabric to a new proxy of the requested service. Nothing is kept between calls except the layer
 * factory and its shared address look-up.
 */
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
    // Worked example: a port passed as -1 (bit pattern 0xFFFF) becomes 65535 and 8080 stays 8080,
    // whereas a direct cast to int32 would have kept -1.
    return static_cast<std::int32_t>(static_cast<std::uint16_t>(port));
}

// Called in the constructor's initializer list, so an empty layer factory throws
// std::invalid_argument at construction rather than on the first proxy request.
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
    // The raw pointer passes to the caller, who must delete it. The layer factory inside is held
    // by shared_ptr and freed with the client factory.
    return new ZarnUboSwitchClientFactory(std::make_shared<ThriftTransportProtocolLayerFactory>(
        host, PortNumber(port), connectTimeoutMs, receiveTimeoutMs));
}

ZarnUboSwitchClientFactory* ZarnUboSwitchClientFactory::CreateNonBlockingClientFactory(const std::string& host,
                                                                                       std::int16_t port,
                                                                                       std::int32_t connectTimeoutMs,
                                                                                       std::int32_t receiveTimeoutMs)
{
    // Identical to the simple form apart from the layer kind. The backend has to speak framed
    // transport and compact protocol, or its calls will fail to decode.
    return new ZarnUboSwitchClientFactory(std::make_shared<ThriftFramedTransportProtocolLayerFactory>(
        host, PortNumber(port), connectTimeoutMs, receiveTimeoutMs));
}

ZarnUboSwitchClientFactory::ZarnUboSwitchClientFactory(
    const std::shared_ptr<IThriftTransportProtocolLayerFactory>& layerFactory)
    : m_layerFactory(Required(layerFactory))
{
}

// The layer comes from the layer factory created but not connected, and nothing here opens it. If
// the layer factory or the fabric constructor throws, no proxy is made and nothing is left behind.
template <typename Proxy>
std::unique_ptr<Proxy> ZarnUboSwitchClientFactory::MakeProxy() const
{
    // The proxy becomes the only owner of the fabric and, through it, of the layer.
    return std::make_unique<Proxy>(std::make_shared<ZarnUboSwitchThriftClientsFabric>(m_layerFactory->Create()));
}

// One proxy per service, each over a fabric and a layer of its own.
#define QOR_CREATE_PROXY(Service)                                                                                      \
    std::unique_ptr<Interfaces::IZarnUboSwitch##Service##Client>                                                       \
        ZarnUboSwitchClientFactory::CreateZarnUboSwitch##Service##ProxyClient()                                        \
    {                                                                                                                  \
        return MakeProxy<ZarnUboSwitchThrift##Service##ProxyClient>();                                                 \
    }
// Each line expands to one creator. For example, QOR_CREATE_PROXY(Vlan) defines
// CreateZarnUboSwitchVlanProxyClient, which returns
// MakeProxy<ZarnUboSwitchThriftVlanProxyClient>() as a pointer to IZarnUboSwitchVlanClient. A name
// without a matching proxy type or declaration fails to compile.
QOR_CREATE_PROXY(Config)
QOR_CREATE_PROXY(Ethernet)
QOR_CREATE_PROXY(GeneralPurpose)
QOR_CREATE_PROXY(HwMonitoring)
QOR_CREATE_PROXY(Interfaces)
QOR_CREATE_PROXY(LinkAggregation)
QOR_CREATE_PROXY(LLDP)
QOR_CREATE_PROXY(McRoute)
QOR_CREATE_PROXY(Mirroring)
QOR_CREATE_PROXY(Natting)
QOR_CREATE_PROXY(ProtectionSwitching)
QOR_CREATE_PROXY(PTP)
QOR_CREATE_PROXY(VirtualInterfaces)
QOR_CREATE_PROXY(Vlan)
QOR_CREATE_PROXY(Management)
#undef QOR_CREATE_PROXY

} // namespace Qor::ZarnUboSwitchService::Client
