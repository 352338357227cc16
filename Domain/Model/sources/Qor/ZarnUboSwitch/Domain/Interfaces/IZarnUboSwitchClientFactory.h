/*
 * Abstract factory with one creator per backend client interface, fifteen in all, each handing the
 * new client over in a std::unique_ptr. The client types appear only as forward declarations, so
 * including this header pulls in none of the client headers or their DTOs. A caller takes a client
 * from the matching creator, opens it, makes its call and closes it.
 */
#pragma once

#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// The clients are only named here: a user of one includes its header.
class IZarnUboSwitchConfigClient;
// Incomplete here: std::unique_ptr's default deleter needs the complete type wherever a returned
// pointer is destroyed, so that translation unit must include the client's own header.
class IZarnUboSwitchEthernetClient;
class IZarnUboSwitchGeneralPurposeClient;
class IZarnUboSwitchHwMonitoringClient;
class IZarnUboSwitchInterfacesClient;
class IZarnUboSwitchLLDPClient;
class IZarnUboSwitchLinkAggregationClient;
class IZarnUboSwitchManagementClient;
class IZarnUboSwitchMcRouteClient;
class IZarnUboSwitchMirroringClient;
class IZarnUboSwitchNattingClient;
class IZarnUboSwitchPTPClient;
class IZarnUboSwitchProtectionSwitchingClient;
class IZarnUboSwitchVirtualInterfacesClient;
class IZarnUboSwitchVlanClient;

// Makes a new, unopened backend client on every call, owned by the caller alone.
class IZarnUboSwitchClientFactory
{
public:
    virtual ~IZarnUboSwitchClientFactory() = default;

    // IZarnUboSwitchConfigClient overrides the virtual destructor of IZarnUboSwitchClient, so
    // resetting this unique_ptr runs the implementation's destructor.
    virtual std::unique_ptr<IZarnUboSwitchConfigClient> CreateZarnUboSwitchConfigProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchEthernetClient> CreateZarnUboSwitchEthernetProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchGeneralPurposeClient> CreateZarnUboSwitchGeneralPurposeProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchHwMonitoringClient> CreateZarnUboSwitchHwMonitoringProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchInterfacesClient> CreateZarnUboSwitchInterfacesProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchLinkAggregationClient> CreateZarnUboSwitchLinkAggregationProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchLLDPClient> CreateZarnUboSwitchLLDPProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchMcRouteClient> CreateZarnUboSwitchMcRouteProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchMirroringClient> CreateZarnUboSwitchMirroringProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchNattingClient> CreateZarnUboSwitchNattingProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchProtectionSwitchingClient>
    CreateZarnUboSwitchProtectionSwitchingProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchPTPClient> CreateZarnUboSwitchPTPProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchVirtualInterfacesClient>
    CreateZarnUboSwitchVirtualInterfacesProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchVlanClient> CreateZarnUboSwitchVlanProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchManagementClient> CreateZarnUboSwitchManagementProxyClient() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
