/*
 * Builds a table of probes, one per published service, each taking a port, opening a new
 * connection to that multiplexed service and making one call whose result is discarded. Probe
 * turns a call on a typed client into a port-taking function through Call, so every probe
 * connects, calls and closes on its own. The table is built on first use and lives until the
 * program exits. Any exception from a call reaches whoever runs the probe; EthernetError is the
 * one helper that turns an application exception into text.
 */
#include "Support/ServiceProbes.h"

#include "QorSwitchApi/Config.h"
#include "QorSwitchApi/Ethernet.h"
#include "QorSwitchApi/GeneralPurpose.h"
#include "QorSwitchApi/HwMonitoring.h"
#include "QorSwitchApi/Interfaces.h"
#include "QorSwitchApi/LLDP.h"
#include "QorSwitchApi/LagIf.h"
#include "QorSwitchApi/McRoute.h"
#include "QorSwitchApi/Mirroring.h"
#include "QorSwitchApi/Natting.h"
#include "QorSwitchApi/PTP.h"
#include "QorSwitchApi/PrsIf.h"
#include "QorSwitchApi/VirtualInterfaces.h"
#include "QorSwitchApi/Vlan.h"
#include "QorZarnAPI/Management.h"
#include "Support/SwitchClients.h"

namespace QorSystemTest
{

using namespace QorSwitchApi;

namespace
{

// One default-constructed header, never modified, is shared by every call below.
Header_t const header;

// The Client type cannot be deduced from a lambda, so each use names it. Service and call are
// copied into the closure, so the returned function outlives its arguments.
template <typename Client>
std::function<void(int)> Probe(std::string service, std::function<void(Client&)> call)
{
    return [service, call](int port) { Call<Client>(port, service, call); };
}

} // namespace

std::vector<ServiceProbe> const& ServiceProbes()
{
    // Each entry holds a service name, a wire method name, an onMonitoringPort flag and the call.
    // The flag is set for Config, Ethernet, Interfaces, LLDP and PTP only, which is five of the
    // fifteen entries.
    static std::vector<ServiceProbe> const probes = {
        {"Config", "GetCurrentConfig", true,
         Probe<ConfigClient>("Config",
                             [](ConfigClient& c)
                             {
                                 // Generated clients return results through the first reference
                                 // argument; the contents are ignored, and only a completed call
                                 // counts.
                                 ConfigFile_t file;
                                 c.GetCurrentConfig(file, header);
                             })},
        {"Ethernet", "GetEthInfo", true, [](int port) { EthernetPorts(port); }},
        {"GeneralPurpose", "GetUniqueId", false,
         Probe<GeneralPurposeClient>("GeneralPurpose",
                                     [](GeneralPurposeClient& c)
                                     {
                                         // The identifier is filled in and discarded.
                                         std::string id;
                                         c.GetUniqueId(id, header);
                                     })},
        {"HwMonitoring", "FanSpeed", false,
         Probe<HwMonitoringClient>("HwMonitoring",
                                   [](HwMonitoringClient& c)
                                   {
                                       // The value is only received, and a transport or
                                       // application failure would throw out of the probe.
                                       std::vector<int32_t> speeds;
                                       c.FanSpeed(speeds, header);
                                   })},
        {"Interfaces", "GetIfList", true,
         Probe<InterfacesClient>("Interfaces",
                                 [](InterfacesClient& c)
                                 {
                                     // The names are not checked, so an empty list passes too.
                                     std::vector<std::string> names;
                                     c.GetIfList(names, header);
                                 })},
        {"LagIf", "Configure", false,
         Probe<LagIfClient>("LagIf", [](LagIfClient& c) { c.Configure(header, "lag-probe", {}); })},
        {"LLDP", "GetConfig", true,
         Probe<LLDPClient>("LLDP",
                           [](LLDPClient& c)
                           {
                               lldpConfig_t config;
                               c.GetConfig(config, header);
                           })},
        {"McRoute", "GetAllRoutes", false,
         Probe<McRouteClient>("McRoute",
                              [](McRouteClient& c)
                              {
                                  // Only the call's completion matters for the probe.
                                  std::vector<McRoute_t> routes;
                                  c.GetAllRoutes(routes, header);
                              })},
        {"Mirroring", "GetAll", false,
         Probe<MirroringClient>("Mirroring",
                                [](MirroringClient& c)
                                {
                                    std::vector<MirroringSession_t> sessions;
                                    c.GetAll(sessions, header);
                                })},
        {"Natting", "GetInfos", false,
         Probe<NattingClient>("Natting",
                              [](NattingClient& c)
                              {
                                  // The result is discarded.
                                  NattingInfo_t infos;
                                  c.GetInfos(infos, header);
                              })},
        {"PrsIf", "GetStatus", false,
         Probe<PrsIfClient>("PrsIf",
                            [](PrsIfClient& c)
                            {
                                // Empty braces give the third argument a default-constructed
                                // value.
                                std::map<std::string, PrsState_t::type> states;
                                c.GetStatus(states, header, {});
                            })},
        {"PTP", "GetConfig", true,
         Probe<PTPClient>("PTP",
                          [](PTPClient& c)
                          {
                              // The configurations are filled in and discarded.
                              std::vector<PTPConfig_t> configs;
                              c.GetConfig(configs, header);
                          })},
        {"VirtualInterfaces", "Configure", false,
         Probe<VirtualInterfacesClient>("VirtualInterfaces",
                                        [](VirtualInterfacesClient& c) { c.Configure(header, "vif-probe", {}, 12); })},
        {"Vlan", "GetDesc", false,
         Probe<VlanClient>("Vlan",
                           [](VlanClient& c)
                           {
                               // The descriptions are filled in and discarded.
                               std::vector<VlanDesc_t> vlans;
                               c.GetDesc(vlans, header);
                           })},
        // Task identifiers are kept by the manager itself.
        {"Management", "", false,
         Probe<QorZarnAPI::ManagementClient>("Management",
                                             [](QorZarnAPI::ManagementClient& c)
                                             {
                                                 // Unlike every other probe, this call takes no
                                                 // header.
                                                 std::vector<QorZarnAPI::Guid_t> tasks;
                                                 c.GetTaskIds(tasks);
                                             })},
    };
    return probes;
}

// The vector is captured by reference, so its size after the call is the number of ports returned.
// receiveTimeoutMs lets callers shorten the wait.
std::size_t EthernetPorts(int port, int receiveTimeoutMs)
{
    std::vector<EthInfo_t> ports;
    Call<EthernetClient>(
        port, "Ethernet", [&](EthernetClient& c) { c.GetEthInfo(ports, header, {}); }, receiveTimeoutMs);
    return ports.size();
}

std::string EthernetError(int port)
{
    // Asks for eth1/1 by name. Only TApplicationException becomes text; transport errors and other
    // exceptions still propagate.
    return ApplicationError<EthernetClient>(port, "Ethernet",
                                            [](EthernetClient& c)
                                            {
                                                std::vector<EthInfo_t> ports;
                                                c.GetEthInfo(ports, header, {"eth1/1"});
                                            });
}

} // namespace QorSystemTest
