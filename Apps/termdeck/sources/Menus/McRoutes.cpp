/*
 * Builds the multicast route console. Entries read a source, destination and VLAN into a McRoute_t
 * key, plus interface names and a description where needed. After confirming, they call the
 * ZarnIpMcRoute wrapper through RunEntry. Two further entries bypass RunEntry and open their own
 * client to add or delete the fixed route from GetDefinedRoute. Every add and delete passes the
 * same UserId, and adds use the same Persistent and Ttl constants.
 */
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Gui.h"
#include "McRouteTypes_types.h"
#include "Menus/MenuTable.h"
#include "Menus/MenuWords.h"
#include "Param.h"
#include "QorSwitchApi/Cli/ZarnIpMcRoute.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ThriftClient;
using QorSwitchApi::Cli::ZarnIpMcRoute;
using termdeck::EntryText;
using termdeck::ReadWord;
using termdeck::RunEntry;

namespace
{

// The user of every route the console adds or deletes, and how it adds them.
std::string const UserId;
constexpr bool Persistent = true;
constexpr int16_t Ttl = 0;

EntryText Text(char const* title, char const* progress = "")
{
    // progress is the trace shown before the call; entries that print their own SendCmd line leave
    // it empty.
    return EntryText{title, "", progress, "Done.\n"};
}

// Interface names up to the word "."; false when the input ends first.
bool ReadInterfaces(std::vector<std::string>& names)
{
    std::cout << "Which Interfaces (type . to stop reading)\n" << std::flush;
    for (;;)
    {
        std::string name;
        if (!ReadWord("Interfaces : ", name))
        {
            return false;
        }
        // "." ends the list without being added; it may end an empty list.
        if (name == ".")
        {
            return true;
        }
        // Appends, so names already in the vector are kept.
        names.push_back(name);
    }
}

} // namespace

// Reads the key fields and asks to continue. route is reset and filled only after a 'y', so a
// refusal leaves it untouched.
bool gui_readMCRoute(McRoute_t& route)
{
    std::string source;
    std::string destination;
    if (!ReadWord("IpSrc: ", source) || !ReadWord("IpDst: ", destination))
    {
        return false;
    }
    std::cout << "VlanId: " << std::flush;
    // The cast keeps 16 bits; for example, 40000 becomes -25536.
    auto const vlanId = static_cast<int16_t>(gui_readInt());
    if (!termdeck::Confirmed("Continue (y/n)? "))
    {
        return false;
    }
    // Reset first so no field from an earlier use survives; only the key is filled.
    route = McRoute_t();
    route.Key.IpSrc = termdeck::Ipv4Address(source);
    route.Key.IpDst = termdeck::Ipv4Address(destination);
    route.Key.VlanId = vlanId;
    return true;
}

void gui_ShowMCRoute(McRoute_t const& route)
{
    // Prints one line per route: the key, the description only when it is marked set, then the
    // interfaces.
    std::cout << gui_visible(route.Key.IpSrc.Address) << " / " << gui_visible(route.Key.IpDst.Address) << " / "
              << std::dec << route.Key.VlanId << "   "
              << gui_visible(route.__isset.Description ? route.Description : "") << "   ";
    for (auto const& name : route.IfList)
    {
        std::cout << gui_visible(name) << "  ";
    }
    std::cout << "\n";
}

McRoute_t GetDefinedRoute()
{
    // The fixed route used by the predefined add and delete entries.
    McRoute_t route;
    route.Key.IpSrc = termdeck::Ipv4Address("10.200.4.3");
    route.Key.IpDst = termdeck::Ipv4Address("239.0.4.1");
    route.Key.VlanId = 10;
    route.IfList = {"eth3/1"};
    return route;
}

void gui_getAllMCRoutes()
{
    RunEntry<ZarnIpMcRoute>(Text("Show All Mc Route\n\n", "SendCmd getAllMCRoutes\n"),
                            [](ZarnIpMcRoute& mcRoute)
                            {
                                std::vector<McRoute_t> routes;
                                mcRoute.GetAllRoutes(routes);
                                std::cout << "Ip Source / Ip Destination / VlanId  Eth\n"
                                          << std::string(40, '-') << "\n";
                                for (auto const& route : routes)
                                {
                                    gui_ShowMCRoute(route);
                                }
                                if (routes.empty())
                                {
                                    // An empty list prints this after the heading without a
                                    // newline; the flush below sends it.
                                    std::cout << "No route.";
                                }
                                std::cout << std::flush;
                            });
}

// The route entries connect before their first prompt; a refusal returns
// to the menu at once.
void gui_addMCRoute()
{
    RunEntry<ZarnIpMcRoute>(Text("Add Mc Route\n\n"),
                            [](ZarnIpMcRoute& mcRoute)
                            {
                                McRoute_t route;
                                std::string description;
                                if (!gui_readMCRoute(route) || !ReadInterfaces(route.IfList) ||
                                    !ReadWord("Description: ", description))
                                {
                                    return false;
                                }
                                // __set_ marks Description as set, which gui_ShowMCRoute checks.
                                route.__set_Description(description);
                                if (!termdeck::Confirmed("\nDo you want to add this routes (y/n)? "))
                                {
                                    return false;
                                }
                                std::cout << "SendCmd addMCRoute\n" << std::flush;
                                mcRoute.Add(route, UserId, Persistent, Ttl);
                                return true;
                            });
}

void gui_setDescription()
{
    RunEntry<ZarnIpMcRoute>(Text("Mc Route Set Description \n\n"),
                            [](ZarnIpMcRoute& mcRoute)
                            {
                                McRoute_t route;
                                std::string description;
                                if (!gui_readMCRoute(route) || !ReadWord("Description: ", description) ||
                                    !termdeck::Confirmed("\nDo you want to continue (y/n)? "))
                                {
                                    return false;
                                }
                                std::cout << "SendCmd SetMCRouteDescription\n" << std::flush;
                                // Only the key is used; no interfaces are read for this entry.
                                mcRoute.SetDescription(route.Key, description);
                                return true;
                            });
}

void gui_delMCRouteByRoute()
{
    RunEntry<ZarnIpMcRoute>(Text("Delete Mc Route\n\n"),
                            [](ZarnIpMcRoute& mcRoute)
                            {
                                McRoute_t route;
                                if (!gui_readMCRoute(route) || !ReadInterfaces(route.IfList) ||
                                    !termdeck::Confirmed("\nDo you want to delete this routes (y/n)? "))
                                {
                                    return false;
                                }
                                std::cout << "SendCmd delMCRoute\n" << std::flush;
                                // The single route is wrapped in a one-element list.
                                mcRoute.DeleteByRoute({route}, UserId);
                                return true;
                            });
}

void gui_delAllMCRoutes()
{
    RunEntry<ZarnIpMcRoute>(Text("Delete All McRoute\n\n", "SendCmd delAllMCRoutes\n"),
                            [](ZarnIpMcRoute& mcRoute) { mcRoute.DeleteAll(); });
}

namespace
{

// The predefined-route entries: a client of their own for the console's
// address and port; a failure shows for ten seconds.
template <typename Call>
void RunOnOwnClient(char const* title, char const* progress, Call&& call)
{
    constexpr QorSwitchApi::Cli::ThriftTimeout_t Timeouts{1000, 1000, 5000, 1};
    gui_clear();
    std::cout << title << std::flush;
    try
    {
        // A new client for each call, built from Param's ip and port rather than from the
        // console's shared connection.
        auto const client = std::make_shared<ThriftClient>(Param::Instance().ip, Param::Instance().port, Timeouts);
        ZarnIpMcRoute mcRoute(client);
        client->Open();
        auto const route = GetDefinedRoute();
        std::cout << progress << std::flush;
        call(mcRoute, route);
        client->transport->close();
    }
    catch (std::exception const& failure)
    {
        std::cout << gui_visible(failure.what()) << std::endl;
        // The ten-second pause keeps the message on screen before "Done." and the key prompt.
        std::this_thread::sleep_for(std::chrono::seconds(10));
    }
    // Reached after success and failure alike, then waits for a key.
    std::cout << "Done.\n" << std::flush;
    gui_readKey();
}

} // namespace

void gui_addDefinedMCRoute()
{
    RunOnOwnClient("Add Mc Route\n\n", "SendCmd addMCRoute\n",
                   [](ZarnIpMcRoute& mcRoute, McRoute_t const& route) { mcRoute.Add(route, UserId, Persistent, Ttl); });
}

void gui_delDefinedMCRoute()
{
    RunOnOwnClient("Del Mc Route\n\n", "SendCmd delMCRoute\n",
                   [](ZarnIpMcRoute& mcRoute, McRoute_t const& route) { mcRoute.DeleteByRoute({route}, UserId); });
}

void MCRoutesMenu()
{
    termdeck::ShowMenu("Zarn UBO - McRoutes Management", "Esc",
                       {{'a', "Show route", gui_getAllMCRoutes},
                        {'b', "Add route", gui_addMCRoute},
                        {'c', "Set Description", gui_setDescription},
                        {'d', "Delete route ", gui_delMCRouteByRoute},
                        {'e', "Delete All routes", gui_delAllMCRoutes}});
}

QOR_TERMDECK_MENU_ROW(Main, 'r', MCRoutesMenu);
QOR_TERMDECK_MENU_ROW(Show, 'r', gui_getAllMCRoutes);
QOR_TERMDECK_MENU_ROW(Delete, 'r', gui_delAllMCRoutes);
