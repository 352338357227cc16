#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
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

#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Makes a new, unopened backend client on every call, owned by the caller alone.
class IZarnUboSwitchClientFactory
{
public:
    virtual ~IZarnUboSwitchClientFactory() = default;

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
    virtual std::unique_ptr<IZarnUboSwitchProtectionSwitchingClient> CreateZarnUboSwitchProtectionSwitchingProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchPTPClient> CreateZarnUboSwitchPTPProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchVirtualInterfacesClient> CreateZarnUboSwitchVirtualInterfacesProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchVlanClient> CreateZarnUboSwitchVlanProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchManagementClient> CreateZarnUboSwitchManagementProxyClient() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
