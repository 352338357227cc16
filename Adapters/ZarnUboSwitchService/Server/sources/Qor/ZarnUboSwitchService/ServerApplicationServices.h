/*
 * Collects one shared pointer per domain application-service interface into plain aggregates:
 * fourteen for the switch API services and, in the derived struct, a fifteenth for management.
 * FromFacade fills every member from a single object that implements all the interfaces. Every
 * pointer then shares ownership of that one object, which lives as long as any member still holds
 * it. Because both structs are aggregates, members can also be set one by one with brace
 * initialisation, so each service can be backed by a different object. Copying either struct
 * copies only the pointers, never the services.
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

#include <memory>

namespace Qor::ZarnUboSwitchService::Server
{

// The application services behind the fourteen switch API services, one per service.
struct SwitchApiServerApplicationServices
{
    // Member order is positional: the brace list in FromFacade fills members in declaration order.
    // A member added here needs one more facade entry there; otherwise aggregate initialisation
    // leaves the trailing members as empty pointers, with no compile error.
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IConfigServerApplicationService> config;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IEthernetServerApplicationService> ethernet;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IGeneralPurposeServerApplicationService> generalPurpose;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IHwMonitoringServerApplicationService> hwMonitoring;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IInterfacesServerApplicationService> interfaces;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILinkAggregationServerApplicationService> linkAggregation;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILLDPServerApplicationService> lldp;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IMcRouteServerApplicationService> mcRoute;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IMirroringServerApplicationService> mirroring;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::INattingServerApplicationService> natting;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IProtectionSwitchingServerApplicationService>
        protectionSwitching;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IPTPServerApplicationService> ptp;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IVirtualInterfacesServerApplicationService> virtualInterfaces;
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IVlanServerApplicationService> vlan;

    // Every member from one facade that implements all of them.
    template <typename Facade>
    static SwitchApiServerApplicationServices FromFacade(const std::shared_ptr<Facade>& facade)
    {
        // Fourteen entries, one per member above. Each converts shared_ptr<Facade> to that
        // member's interface pointer, which compiles only if Facade* converts to all fourteen
        // interfaces. A null facade yields fourteen empty members.
        return {facade, facade, facade, facade, facade, facade, facade,
                facade, facade, facade, facade, facade, facade, facade};
    }
};

// All fifteen: the switch API services and "Management".
struct ServerApplicationServices : SwitchApiServerApplicationServices
{
    // Only this struct carries the management service; code that takes a
    // SwitchApiServerApplicationServices never sees it.
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IManagementServerApplicationService> management;

    // Hides the base FromFacade, so calling FromFacade on this struct yields all fifteen members.
    template <typename Facade>
    static ServerApplicationServices FromFacade(const std::shared_ptr<Facade>& facade)
    {
        // Aggregate initialisation with a base class: the first element initialises the base
        // subobject, the second the management member from the same facade. Facade must therefore
        // also convert to the management interface.
        return {SwitchApiServerApplicationServices::FromFacade(facade), facade};
    }
};

} // namespace Qor::ZarnUboSwitchService::Server
