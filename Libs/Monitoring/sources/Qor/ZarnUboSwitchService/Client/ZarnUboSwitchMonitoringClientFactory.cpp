/*
 * Builds Thrift proxy clients for the five monitoring services. Each create call asks the shared
 * layer factory for a fresh transport-protocol layer, wraps that layer in a new clients fabric and
 * passes the fabric to a new proxy, so no two proxies share a layer. CreateSimpleClientFactory
 * wires in a layer factory of DeadlineTransportProtocolLayer, built from the host, the port and
 * the two timeouts.
 */
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchMonitoringClientFactory.h"

#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerBase.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerFactoryOf.h"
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

namespace
{

// Socket, buffered transport and binary protocol, where a reply must be
// complete within the servers' message deadline once its first byte has come:
// a manager that trickles its reply can't hold a collection for longer.
class DeadlineTransportProtocolLayer : public TransportProtocolLayerBase
{
public:
    using TransportProtocolLayerBase::TransportProtocolLayerBase;

    // Builds the transport first because the protocol is made over it, then hands ownership of
    // both to the base through Store.
    void Create() override
    {
        auto transport = ThriftSupport::ThriftFactory::MakeDeadlineClientTransport(Address(), ConnectTimeoutMs(),
                                                                                   ReceiveTimeoutMs());
        auto protocol = ThriftSupport::ThriftFactory::MakeProtocol(transport);
        Store(std::move(transport), std::move(protocol));
    }
};

} // namespace

// The timeouts are in milliseconds and go unchanged to the layer factory, which the returned
// client factory holds through a shared_ptr.
std::unique_ptr<Interfaces::IZarnUboSwitchMonitoringClientFactory>
ZarnUboSwitchMonitoringClientFactory::CreateSimpleClientFactory(const std::string& host, int port,
                                                                int connectionTimeoutMs, int receiveTimeoutMs)
{
    return std::make_unique<ZarnUboSwitchMonitoringClientFactory>(
        std::make_shared<TransportProtocolLayerFactoryOf<DeadlineTransportProtocolLayer>>(
            host, port, connectionTimeoutMs, receiveTimeoutMs));
}

ZarnUboSwitchMonitoringClientFactory::ZarnUboSwitchMonitoringClientFactory(
    std::shared_ptr<IThriftTransportProtocolLayerFactory> layerFactory)
    : m_layerFactory(std::move(layerFactory))
{
    // Rejecting null here lets MakeProxy dereference the layer factory without a check on every
    // call.
    if (!m_layerFactory)
    {
        throw std::invalid_argument("ZarnUboSwitchMonitoringClientFactory needs a layer factory");
    }
}

template <typename Proxy>
std::unique_ptr<Proxy> ZarnUboSwitchMonitoringClientFactory::MakeProxy() const
{
    // Create() runs once per proxy, so each proxy gets its own layer; the fabric reaches the
    // proxy's constructor as a shared_ptr.
    return std::make_unique<Proxy>(std::make_shared<ZarnUboSwitchThriftClientsFabric>(m_layerFactory->Create()));
}

std::unique_ptr<Interfaces::IZarnUboSwitchConfigClient>
ZarnUboSwitchMonitoringClientFactory::CreateZarnUboSwitchConfigProxyClient()
{
    // The public create methods differ only in the proxy type they pass to MakeProxy.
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
