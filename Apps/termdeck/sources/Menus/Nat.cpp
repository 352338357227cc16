/*
 * Console entries for NAT. They read NAT configurations and flows from the prompt, or take
 * built-in defaults, and send them through ZarnIpNatting, ZarnIpInterfaces and
 * ZarnIpVirtualInterfaces built on QorSwitchApi::Cli::thriftCli. The add and delete entries read
 * all their input first and only then connect, through OnConnection, which opens the connection,
 * runs the calls, reports a caught failure and closes. The show and delete-all entries go through
 * RunEntry instead. In and out flows share NatFlow_t and are told apart by FlowDirection, so the
 * show entry prints one table per direction from the same flow list.
 */
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Gui.h"
#include "Menus/MenuTable.h"
#include "Menus/MenuWords.h"
#include "Menus/SwitchApiReaders.h"
#include "NatTypes_types.h"
#include "QorSwitchApi/Cli/ZarnIpInterfaces.h"
#include "QorSwitchApi/Cli/ZarnIpNatting.h"
#include "QorSwitchApi/Cli/ZarnIpVirtualInterfaces.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpInterfaces;
using QorSwitchApi::Cli::ZarnIpNatting;
using QorSwitchApi::Cli::ZarnIpVirtualInterfaces;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace
{

// The user of every flow the console adds or deletes, and how it adds them.
std::string const UserId = "11111111-1111-1111-1111-111111111111";
// Passed to every AddFlow call in this file; DeleteByFlow receives only UserId.
constexpr bool Persistent = true;
constexpr int16_t Ttl = 0;

// Closing line shared by FlowEntry, gui_addNat and the RunEntry texts below.
constexpr char Done[] = "Done.\n";

// Builds an interface IP setting from dotted literals; a null gateway leaves Gateway unset, which
// gui_defaultNatConfig uses for the inner interface.
IfIpConfig_t IpConfig(char const* ip, char const* mask, char const* gateway)
{
    IfIpConfig_t config;
    config.__set_Ip(termdeck::Ipv4Address(ip));
    config.__set_Mask(termdeck::Ipv4Address(mask));
    if (gateway)
    {
        config.__set_Gateway(termdeck::Ipv4Address(gateway));
    }
    return config;
}

// A dotted IPv4 address; anything else leaves the address empty.
IPAddress_t ReadAddress(char const* prompt)
{
    std::cout << prompt << std::flush;
    std::string text;
    // The reader's result is not checked, so whatever text it leaves becomes the address.
    gui_readIpV4(text);
    return termdeck::Ipv4Address(text);
}

int16_t ReadNumber(char const* prompt)
{
    std::cout << prompt << std::flush;
    // The int from gui_readInt is narrowed to 16 bits, so since C++20 70000 arrives as 4464 (70000
    // − 65536).
    return static_cast<int16_t>(gui_readInt());
}

std::string ReadWord(char const* prompt)
{
    std::string word;
    // Only the word is returned; the end-of-input result is not passed on to the caller.
    termdeck::ReadWord(prompt, word);
    return word;
}

// Connects, runs the calls, reports the first failure, closes.
template <typename Call>
void OnConnection(Call&& call)
{
    // CloseConnection runs after the calls finish or after a std::exception is reported, so the
    // next entry starts without this connection open.
    try
    {
        termdeck::OpenConnection();
        call();
    }
    catch (std::exception const& failure)
    {
        termdeck::ReportFailure(failure, std::cout);
    }
    termdeck::CloseConnection();
}

// The entries around one flow call: title, the flow, the call, "Done.".
template <typename Action>
void FlowEntry(char const* title, Action&& action)
{
    // The action reads its input and then calls addFlow or delFlow, which does its own connect and
    // close, so every prompt comes before the connection opens.
    termdeck::EntryBegin(title);
    action();
    termdeck::EntryEnd(Done);
}

std::string Left(std::string const& text, int width)
{
    // setw sets only a minimum, so "eth19/1" in a 16-wide field gets 9 trailing spaces, while
    // longer text is printed whole and shifts the following columns.
    std::ostringstream field;
    field << std::left << std::setfill(' ') << std::setw(width) << gui_visible(text);
    return field.str();
}

std::string Status(NatFlow_t const& flow)
{
    // Leaves the Status column blank when the reply did not set a status.
    return flow.__isset.Status ? to_string(flow.Status) : "";
}

} // namespace

// These values feed gui_defaultNatConfig: InnerVlanId 10 makes addNatConfig configure the virtual
// interface "veth10".
Nat_t DefaultNat()
{
    Nat_t nat;
    nat.Name = "default";
    nat.PublicInterface = "eth19/1";
    nat.InnerVlanId = 10;
    return nat;
}

NatFlow_t DefaultFlowIn()
{
    NatFlow_t flow;
    flow.FlowDirection = FlowDirection_t::In;
    flow.InFlow.DestinationIp = termdeck::Ipv4Address("192.168.252.254");
    flow.InFlow.DestinationPort = 1000;
    flow.InFlow.NewDestinationIp = termdeck::Ipv4Address("192.168.100.1");
    flow.InFlow.NextHop = "eth17/1";
    return flow;
}

NatFlow_t DefaultFlowOut()
{
    NatFlow_t flow;
    flow.FlowDirection = FlowDirection_t::Out;
    flow.OutFlow.DestinationIp = termdeck::Ipv4Address("192.168.252.1");
    // Takes the VLAN from DefaultNat so the default out flow always matches the default NAT's
    // inner VLAN.
    flow.OutFlow.IncommingVlanId = DefaultNat().InnerVlanId;
    return flow;
}

void gui_ShowNatConfig(Nat_t const& nat)
{
    // The cast to uint16_t prints the VLAN as a number and shows a negative stored value in
    // unsigned form, e.g. -1 as 65535.
    std::cout << Left(nat.Name, 16) << "  " << Left(nat.PublicInterface, 16) << "  "
              << "    " << std::to_string(static_cast<uint16_t>(nat.InnerVlanId)) << "\n";
}

void gui_ShowInFlow(NatFlow_t const& flow)
{
    // Both flow tables walk the same Flows list, so each printer skips records of the other
    // direction.
    if (flow.FlowDirection != FlowDirection_t::In)
    {
        return;
    }
    auto const& in = flow.InFlow;
    std::cout << Left(in.DestinationIp.Address, 16) << "  "
              << Left(std::to_string(static_cast<uint16_t>(in.DestinationPort)), 7) << "  "
              << Left(in.NewDestinationIp.Address, 16) << "  " << Left(in.NextHop, 8) << "  " << Status(flow) << "\n";
}

void gui_ShowOutFlow(NatFlow_t const& flow)
{
    if (flow.FlowDirection != FlowDirection_t::Out)
    {
        return;
    }
    auto const& out = flow.OutFlow;
    // Unlike the in-flow port, the VLAN is printed without an unsigned cast.
    std::cout << Left(out.DestinationIp.Address, 16) << "  " << Left(std::to_string(out.IncommingVlanId), 14) << "  "
              << Status(flow) << "\n";
}

// Delete entries use this same reader, so deleting asks for the full flow record that is matched
// against existing flows.
NatFlow_t gui_readInFlow()
{
    NatFlow_t flow;
    flow.FlowDirection = FlowDirection_t::In;
    flow.InFlow.DestinationIp = ReadAddress("Dst Ip Addr: ");
    flow.InFlow.DestinationPort = ReadNumber("Dst Port: ");
    flow.InFlow.NewDestinationIp = ReadAddress("New Dst Ip Addr: ");
    flow.InFlow.NextHop = ReadWord("Next Hop IfName: ");
    return flow;
}

NatFlow_t gui_readOutFlow()
{
    NatFlow_t flow;
    flow.FlowDirection = FlowDirection_t::Out;
    flow.OutFlow.DestinationIp = ReadAddress("Dst Ip Addr: ");
    flow.OutFlow.IncommingVlanId = ReadNumber("Incomming Vlan: ");
    return flow;
}

void addFlow(NatFlow_t const& flow)
{
    // A new ZarnIpNatting wrapper is built on the shared thriftCli for each call.
    OnConnection([&] { ZarnIpNatting(QorSwitchApi::Cli::thriftCli).AddFlow(flow, UserId, Persistent, Ttl); });
}

void delFlow(NatFlow_t const& flow)
{
    // DeleteByFlow takes a list, so the single flow is wrapped in a one-element vector.
    std::vector<NatFlow_t> const flows{flow};
    OnConnection([&] { ZarnIpNatting(QorSwitchApi::Cli::thriftCli).DeleteByFlow(flows, UserId); });
}

// Public interface settings, then the inner VLAN's virtual interface, then
// the NAT configuration; the first failure stops the sequence.
void addNatConfig(IfIpConfig_t const& publicConfig, IfIpConfig_t const& innerConfig, Nat_t const& nat)
{
    // Interface name example: InnerVlanId 10 gives "veth10", and 10 is also passed as that
    // interface's VLAN.
    OnConnection(
        [&]
        {
            ZarnIpInterfaces(QorSwitchApi::Cli::thriftCli).SetIpConfig(nat.PublicInterface, publicConfig);
            ZarnIpVirtualInterfaces(QorSwitchApi::Cli::thriftCli)
                .Configure("veth" + std::to_string(nat.InnerVlanId), innerConfig, nat.InnerVlanId);
            ZarnIpNatting(QorSwitchApi::Cli::thriftCli).Add(nat);
        });
}

void gui_getAllNatRoutes()
{
    // One GetInfos call fills both the NAT list and the flow list used by all three tables.
    RunEntry<ZarnIpNatting>({"Show All Nat Config\n\n", "", "", Done},
                            [](ZarnIpNatting& natting)
                            {
                                NattingInfo_t info;
                                natting.GetInfos(info);
                                // The 38-dash rule roughly spans the three columns: two 16-wide
                                // fields, their separators and the VLAN.
                                std::cout << "Nat Config Name  Pub IfName  InnerVlan\n" << std::string(38, '-') << "\n";
                                for (auto const& nat : info.Nats)
                                {
                                    gui_ShowNatConfig(nat);
                                }
                                std::cout << "\n\nIn Flows\n"
                                          << std::string(8, '-') << "\n"
                                          << "Dest Ip Addr      DstPort  New Ip Addr       Next Hop  Status\n"
                                          << std::string(61, '-') << "\n";
                                for (auto const& flow : info.Flows)
                                {
                                    gui_ShowInFlow(flow);
                                }
                                std::cout << "\n\nOut Flows\n"
                                          << std::string(9, '-') << "\n"
                                          << "Dest Ip Addr      Incomming Vlan  Status\n"
                                          << std::string(40, '-') << "\n";
                                for (auto const& flow : info.Flows)
                                {
                                    gui_ShowOutFlow(flow);
                                }
                                std::cout << "\n" << std::flush;
                            });
}

// Both IP settings and the NAT fields are read before addNatConfig connects, so ending input early
// still sends whatever values were read.
void gui_addNat()
{
    termdeck::EntryBegin("Add Nat Config\n\n");
    IfIpConfig_t publicConfig;
    std::cout << "Public IpConfig\n" << std::flush;
    gui_readIfIpConfig(publicConfig);
    IfIpConfig_t innerConfig;
    std::cout << "svi IpConfig\n" << std::flush;
    gui_readIfIpConfig(innerConfig);
    Nat_t nat;
    nat.Name = ReadWord("Nat Name: ");
    nat.PublicInterface = ReadWord("Public IfName: ");
    nat.InnerVlanId = ReadNumber("Inner Vlan: ");
    addNatConfig(publicConfig, innerConfig, nat);
    termdeck::EntryEnd(Done);
}

void gui_addInFlow()
{
    FlowEntry("Add In Nat flow\n\n", [] { addFlow(gui_readInFlow()); });
}

void gui_addOutFlow()
{
    FlowEntry("Add Out Nat flow\n\n", [] { addFlow(gui_readOutFlow()); });
}

void gui_delInFlow()
{
    FlowEntry("Del In Nat flow\n\n", [] { delFlow(gui_readInFlow()); });
}

void gui_delOutFlow()
{
    FlowEntry("Del Out Nat flow\n\n", [] { delFlow(gui_readOutFlow()); });
}

void gui_addDefaultInFlow()
{
    FlowEntry("Add Default In Flow\n\n", [] { addFlow(DefaultFlowIn()); });
}

void gui_addDefaultOutFlow()
{
    FlowEntry("Add Default Out Flow\n\n", [] { addFlow(DefaultFlowOut()); });
}

void gui_delDefaultInFlow()
{
    FlowEntry("Del Default In Flow\n\n", [] { delFlow(DefaultFlowIn()); });
}

void gui_delDefaultOutFlow()
{
    FlowEntry("Del Default Out Flow\n\n", [] { delFlow(DefaultFlowOut()); });
}

void gui_defaultNatConfig()
{
    addNatConfig(IpConfig("192.168.252.254", "255.255.255.0", "192.168.252.1"),
                 IpConfig("192.168.100.254", "255.255.255.0", nullptr), DefaultNat());
}

void gui_delAllFlows()
{
    RunEntry<ZarnIpNatting>({"Del All flows\n\n", "", "", Done},
                            [](ZarnIpNatting& natting) { natting.DeleteAllFlows(); });
}

void guid_delAllNat()
{
    RunEntry<ZarnIpNatting>({"Del All Nat & flows\n\n", "", "", Done},
                            [](ZarnIpNatting& natting) { natting.DeleteAll(); });
}

void NattingMenu()
{
    // A MenuSeparator row has key 0, so ShowMenu turns it into a divider between the add and
    // delete groups.
    termdeck::ShowMenu("Zarn UBO - Natting Management", "Esc",
                       {{'a', "Show NatConfig & flows", gui_getAllNatRoutes},
                        {'b', "Add Nat", gui_addNat},
                        {'c', "Add in  flow", gui_addInFlow},
                        {'d', "Add out flow", gui_addOutFlow},
                        termdeck::MenuSeparator,
                        {'e', "Del in  flow", gui_delInFlow},
                        {'f', "Del out flow", gui_delOutFlow},
                        {'g', "Del All flows", gui_delAllFlows},
                        {'h', "Del All Nat & flows", guid_delAllNat}});
}

QOR_TERMDECK_MENU_ROW(Main, 'n', NattingMenu);
QOR_TERMDECK_MENU_ROW(Show, 'n', gui_getAllNatRoutes);
QOR_TERMDECK_MENU_ROW(Delete, 'n', gui_delAllFlows);
