/*
 * Declares one factory per switch API service, each turning the shared HandlerContext into a
 * Thrift processor, and lists them under their multiplexed names. The server calls every factory
 * with the same context, so all services work on one switch state and one call gate. The catalog
 * vector is built on the first call to ServiceCatalog and then returned by reference for the rest
 * of the program. C++ runs that initialisation once, even when threads race to the first call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Qor/StandIns/SwitchBackend/HandlerBase.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

std::shared_ptr<apache::thrift::TProcessor> MakeConfigService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeDummyService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeEthernetService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeGeneralPurposeService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeHwMonitoringService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeInterfacesService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeLagIfService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeLldpService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeMcRouteService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeMirroringService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeNattingService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakePrsIfService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakePtpService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeVirtualInterfacesService(HandlerContext const& context);
std::shared_ptr<apache::thrift::TProcessor> MakeVlanService(HandlerContext const& context);

// Pairs a name with its factory; name points at a string literal in the catalog, so it stays valid
// for the whole run.
struct ServiceEntry
{
    char const* name; // the multiplexed service name
    ServiceMaker make;
};

// The switch API services the stand-in serves, by multiplexed name.
inline std::vector<ServiceEntry> const& ServiceCatalog()
{
    // Adding a service takes a declaration above and an entry here; the order of entries is the
    // order in which StandInServer registers them.
    static std::vector<ServiceEntry> const catalog = {
        {"Config", MakeConfigService},
        {"DummyService", MakeDummyService}, // the console's test service
        {"Ethernet", MakeEthernetService},
        {"GeneralPurpose", MakeGeneralPurposeService},
        {"HwMonitoring", MakeHwMonitoringService},
        {"Interfaces", MakeInterfacesService},
        {"LagIf", MakeLagIfService},
        {"LLDP", MakeLldpService},
        {"McRoute", MakeMcRouteService},
        {"Mirroring", MakeMirroringService},
        {"Natting", MakeNattingService},
        {"PrsIf", MakePrsIfService},
        {"PTP", MakePtpService},
        {"VirtualInterfaces", MakeVirtualInterfacesService},
        {"Vlan", MakeVlanService},
    };
    return catalog;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
