/*
 * Declares the concrete factory behind the domain's client-factory interface. Two static
 * constructors choose the connection stack, and fifteen creators each return a new service proxy
 * that the caller owns. The only state is a layer factory, which every creator asks for a fresh
 * layer, so proxies never share a connection.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/IThriftTransportProtocolLayerFactory.h"

namespace Qor::ZarnUboSwitchService::Client
{

// Hands out a new proxy of the asked-for service on every call, over a new
// clients fabric and a new layer: every proxy has a connection of its own.
// Nothing is pooled, cached or retried here.
class ZarnUboSwitchClientFactory : public ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchClientFactory
{
public:
    // Buffered transport and binary protocol. The caller owns the result.
    static ZarnUboSwitchClientFactory* CreateSimpleClientFactory(const std::string& host, std::int16_t port,
                                                                 std::int32_t connectTimeoutMs,
                                                                 std::int32_t receiveTimeoutMs);
    // Framed transport and compact protocol. The caller owns the result.
    static ZarnUboSwitchClientFactory* CreateNonBlockingClientFactory(const std::string& host, std::int16_t port,
                                                                      std::int32_t connectTimeoutMs,
                                                                      std::int32_t receiveTimeoutMs);

    // Accepts any layer-factory implementation, not just the two built by the static constructors,
    // and throws std::invalid_argument when it is empty.
    explicit ZarnUboSwitchClientFactory(
        const std::shared_ptr<Thrift::IThriftTransportProtocolLayerFactory>& layerFactory);
    // Defaulted: proxies already handed out hold their own fabrics and layers, so destroying the
    // factory does not affect them.
    ~ZarnUboSwitchClientFactory() override = default;

    // Calling any creator twice gives two independent proxies, each with its own fabric and its
    // own unconnected layer.
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchConfigClient>
    CreateZarnUboSwitchConfigProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchEthernetClient>
    CreateZarnUboSwitchEthernetProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchGeneralPurposeClient>
    CreateZarnUboSwitchGeneralPurposeProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchHwMonitoringClient>
    CreateZarnUboSwitchHwMonitoringProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchInterfacesClient>
    CreateZarnUboSwitchInterfacesProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchLinkAggregationClient>
    CreateZarnUboSwitchLinkAggregationProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchLLDPClient>
    CreateZarnUboSwitchLLDPProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMcRouteClient>
    CreateZarnUboSwitchMcRouteProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMirroringClient>
    CreateZarnUboSwitchMirroringProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchNattingClient>
    CreateZarnUboSwitchNattingProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchProtectionSwitchingClient>
    CreateZarnUboSwitchProtectionSwitchingProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchPTPClient>
    CreateZarnUboSwitchPTPProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchVirtualInterfacesClient>
    CreateZarnUboSwitchVirtualInterfacesProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchVlanClient>
    CreateZarnUboSwitchVlanProxyClient() override;
    std::unique_ptr<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchManagementClient>
    CreateZarnUboSwitchManagementProxyClient() override;

private:
    // Shared body of every creator; Proxy must be constructible from a shared_ptr to the clients
    // fabric.
    template <typename Proxy>
    std::unique_ptr<Proxy> MakeProxy() const;

    // Const and set once, so every creator uses the same layer kind and connection values for the
    // factory's whole life.
    const std::shared_ptr<Thrift::IThriftTransportProtocolLayerFactory> m_layerFactory;
};

} // namespace Qor::ZarnUboSwitchService::Client
