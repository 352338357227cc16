/*
 * Builds the interfaces menu and its entries. Show entries format IfInfo_t records into a
 * right-aligned text table. Set and delete entries read target names and a value, then call one
 * ZarnIpInterfaces method through RunEntry. TargetEntry, NumberEntry, StatusEntry and DeleteEntry
 * share one pattern: a read lambda gathers the names (a range when the name prompt is null,
 * otherwise one typed word) and the value into captured locals. A call lambda then hands those
 * same locals, by reference, to the wrapper.
 */
#include "Menus/Interfaces.h"

#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "Gui.h"
#include "Menus/Ethernet.h"
#include "Menus/MenuTable.h"
#include "Menus/MenuWords.h"
#include "Menus/ProtectionSwitching.h"
#include "Menus/SwitchApiReaders.h"
#include "QorSwitchApi/Cli/Range.h"
#include "QorSwitchApi/Cli/ZarnIpInterfaces.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpInterfaces;
using termdeck::EntryText;
using termdeck::EnumName;
using termdeck::ReadWord;
using termdeck::RunEntry;

using Names = ZarnIpInterfaces::Names;

// The column titles, then a dashed rule of 110 characters; IfInfoText's widths are set to sit
// under these titles.
std::string termdeck::IfInfoHeaderText()
{
    return "IfName   Type     Status  VID  Description   IpAddress       MacAddr            Vlan  IfList\n" +
           std::string(110, '-') + "\n";
}

// One row, with right-aligned widths: 7 for the name, 8 for type, 8 for status, 3 for VID, 11 for
// description and 16 for IP. Then comes the MAC unpadded, each VLAN in width 4 and each member in
// width 7, all on one line. setw only pads, so a longer value overflows and shifts the rest of the
// row.
std::string termdeck::IfInfoText(std::string const& name, IfInfo_t const& info)
{
    std::ostringstream row;
    // setw applies only to the next insertion, so it is repeated before each column, while right
    // and the fill stay in force.
    row << std::right << std::dec << std::setfill(' ');
    row << std::setw(7) << gui_visible(name) << ' ' << std::setw(8) << EnumName(info.Type) << ' ' << std::setw(8)
        << EnumName(info.Status) << ' ' << std::setw(3) << info.Vid << "  " << std::setw(11)
        << gui_visible(info.Description) << ' ' << std::setw(16) << gui_visible(info.IpConfig.Ip.Address) << ' '
        << gui_visible(info.MacAddr) << "  ";
    for (auto const vlan : info.Vlan)
    {
        row << std::setw(4) << vlan << "  ";
    }
    for (auto const& member : info.IfList)
    {
        row << std::setw(7) << gui_visible(member) << ' ';
    }
    row << '\n';
    return row.str();
}

void gui_printIfInfoHeader()
{
    // Prints the same text that the table functions build, for callers that print row by row.
    std::cout << termdeck::IfInfoHeaderText() << std::flush;
}

void gui_printIfInfo(std::string name, IfInfo_t info)
{
    std::cout << termdeck::IfInfoText(name, info) << std::flush;
}

namespace
{

EntryText Text(char const* title, char const* question, char const* trace)
{
    // Every entry here ends with the same closing text.
    return EntryText{title, question, trace, "Done.\n"};
}

// The names an entry acts on: an interface range, or the one name typed
// after namePrompt.
bool ReadTargets(char const* namePrompt, Names& names)
{
    // A null prompt selects the range input; the "Some" entries pass nullptr.
    if (namePrompt == nullptr)
    {
        return gui_range(names);
    }
    std::string name;
    if (!ReadWord(namePrompt, name))
    {
        return false;
    }
    // One typed name becomes a one-element list, so the call step handles both cases through the
    // same Names.
    names = {name};
    return true;
}

// The table is built in one string and written once. Rows follow the map's string key order, so
// "eth10" sorts before "eth2".
void PrintTable(std::map<std::string, IfInfo_t> const& infos)
{
    std::string table = termdeck::IfInfoHeaderText();
    for (auto const& entry : infos)
    {
        table += termdeck::IfInfoText(entry.first, entry.second);
    }
    std::cout << table << std::flush;
}

// An entry acting on a range or on one name, with the value read after
// the names; call gets the wrapper and the names.
template <typename ReadValue, typename Call>
void TargetEntry(EntryText const& text, char const* namePrompt, ReadValue readValue, Call call)
{
    Names names;
    // The read lambda fills names and whatever readValue captures; the call lambda uses them
    // afterwards by reference.
    RunEntry<ZarnIpInterfaces>(
        text, [&] { return ReadTargets(namePrompt, names) && readValue(); },
        [&](ZarnIpInterfaces& interfaces) { call(interfaces, names); });
}

using NumberCall = void (ZarnIpInterfaces::*)(Names const&, uint16_t);

// VID and VLAN id entries: the number typed, cut to its low 16 bits.
void NumberEntry(EntryText const& text, char const* namePrompt, char const* numberPrompt, NumberCall call)
{
    uint16_t number = 0;
    TargetEntry(
        text, namePrompt,
        [&]
        {
            std::cout << numberPrompt << std::flush;
            // For example, typing 65546 sends 10, and -1 sends 65535.
            number = static_cast<uint16_t>(gui_readInt());
            // Always true: any number, including 0, is accepted.
            return true;
        },
        [&](ZarnIpInterfaces& interfaces, Names const& names) { (interfaces.*call)(names, number); });
}

// Status entries: 0 or 1 as typed (a word that is no number reads as 0);
// any other answer sends Unknown.
void StatusEntry(EntryText const& text, char const* namePrompt)
{
    auto status = IfStatus_t::Unknown;
    TargetEntry(
        text, namePrompt,
        [&]
        {
            std::cout << "Enable (1) / Disable (0)? " << std::flush;
            // Starts at -1, so if it is left unchanged the mapping below yields Unknown.
            int value = -1;
            gui_readInt(value, 0, 1);
            status = value == 1 ? IfStatus_t::Enabled : value == 0 ? IfStatus_t::Disabled : IfStatus_t::Unknown;
            return true;
        },
        [&](ZarnIpInterfaces& interfaces, Names const& names) { interfaces.SetStatus(names, status); });
}

void DeleteEntry(EntryText const& text, char const* namePrompt)
{
    // Deletion reads no value: after the names, the read step always succeeds.
    TargetEntry(
        text, namePrompt, [] { return true; },
        [](ZarnIpInterfaces& interfaces, Names const& names) { interfaces.Delete(names); });
}

} // namespace

void gui_GetAllInfo()
{
    RunEntry<ZarnIpInterfaces>(Text("Show All Interfaces\n\n", "", "SendCmd GetAllInfo\n"),
                               [](ZarnIpInterfaces& interfaces)
                               {
                                   std::map<std::string, IfInfo_t> infos;
                                   // The whole table comes from one call, then PrintTable formats
                                   // it.
                                   interfaces.GetAllInfo(infos);
                                   PrintTable(infos);
                               });
}

void gui_GetInfos()
{
    Names names;
    RunEntry<ZarnIpInterfaces>(
        Text("Show Some Interfaces\n\n", "", "SendCmd GetAllInfo\n"), [&] { return gui_range(names); },
        [&](ZarnIpInterfaces& interfaces)
        {
            std::map<std::string, IfInfo_t> infos;
            // names was filled by gui_range in the read step before this call uses it.
            interfaces.GetInfos(infos, names);
            PrintTable(infos);
        });
}

void gui_GetInfo()
{
    std::string name;
    RunEntry<ZarnIpInterfaces>(
        Text("Show One Interface\n\n", "", "SendCmd GetAllInfo\n"), [&] { return ReadWord("Interface Name: ", name); },
        [&](ZarnIpInterfaces& interfaces)
        {
            IfInfo_t info;
            interfaces.GetInfo(info, name);
            // The header and the single row are printed together; no map is needed for one
            // interface.
            std::cout << termdeck::IfInfoHeaderText() << termdeck::IfInfoText(name, info) << std::flush;
        });
}

void gui_GetMainMacAddr()
{
    RunEntry<ZarnIpInterfaces>(Text("Show Main Mac Address\n\n", "", "SendCmd GetMainMacAddr\n"),
                               [](ZarnIpInterfaces& interfaces)
                               {
                                   std::string address;
                                   interfaces.GetMainMacAddr(address);
                                   std::cout << "Main Mac Addr: " << gui_visible(address) << std::endl;
                               });
}

void gui_GetMacAddr()
{
    // The name list is fixed here and built before RunEntry, not read from the user.
    Names const names = QorSwitchApi::Cli::Range("eth", 1, 30, 1);
    RunEntry<ZarnIpInterfaces>(Text("Show All Mac Address\n\n", "", "SendCmd GetMacAddr\n"),
                               [&](ZarnIpInterfaces& interfaces)
                               {
                                   std::map<std::string, std::string> addresses;
                                   interfaces.GetMacAddr(addresses, names);
                                   std::ostringstream lines;
                                   lines << std::right << std::setfill(' ');
                                   // Printed in the map's key order, with each name right-aligned
                                   // in width 7.
                                   for (auto const& entry : addresses)
                                   {
                                       lines << std::setw(7) << gui_visible(entry.first) << ": "
                                             << gui_visible(entry.second) << '\n';
                                   }
                                   std::cout << lines.str() << std::flush;
                               });
}

void gui_SetDescription()
{
    std::string name, description;
    RunEntry<ZarnIpInterfaces>(
        Text("", "Do you want to set this Description (y/n)? ", "SendCmd SetDescription\n"),
        [&] { return ReadWord("Set Description for interface: ", name) && ReadWord("Description: ", description); },
        [&](ZarnIpInterfaces& interfaces) { interfaces.SetDescription(name, description); });
}

void gui_SetIpConfiguration()
{
    std::string name;
    IfIpConfig_t config;
    RunEntry<ZarnIpInterfaces>(
        Text("", "Do you want to set this config (y/n)? ", "SendCmd SetIpCOnfig\n"),
        [&] { return ReadWord("Set IP config for interface: ", name) && gui_readIpConfig(config, true); },
        [&](ZarnIpInterfaces& interfaces) { interfaces.SetIpConfig(name, config); });
}

void gui_SetDhcp()
{
    std::string name;
    IfIpConfig_t config;
    // The question picks the value and never cancels.
    RunEntry<ZarnIpInterfaces>(
        Text("", "", "SendCmd Set DHCP client\n"),
        [&]
        {
            if (!ReadWord("Set DHCP for interface: ", name))
            {
                return false;
            }
            std::cout << "Do you want to enable DHCP (y/n)? " << std::flush;
            // Only 'y' enables; any other key disables. __set_Dhcp also marks the field as set in
            // the Thrift struct; the other fields stay default.
            config.__set_Dhcp(gui_readKey() == 'y');
            return true;
        },
        [&](ZarnIpInterfaces& interfaces) { interfaces.SetIpConfig(name, config); });
}

void gui_SetStatuss()
{
    // With a nullptr name prompt, the targets come from a range.
    StatusEntry(Text("Set Status for Some Interfaces\n\n", "Do you want to set this status to those Interfaces (y/n)? ",
                     "SendCmd SetStatus\n"),
                nullptr);
}

void gui_SetStatus()
{
    StatusEntry(
        Text("Set Status for One Interfaces\n\n", "Do you want to set this status (y/n)? ", "SendCmd SetStatus\n"),
        "Set Status for Interface: ");
}

void gui_SetVIDs()
{
    NumberEntry(Text("Set VID for Some Interfaces\n\n", "Do you want to set these VID (y/n)? ", "SendCmd SetVID\n"),
                nullptr, "VID: ", &ZarnIpInterfaces::SetVID);
}

void gui_SetVID()
{
    // The prompts read as "Set VID for <name>", then "VID: ".
    NumberEntry(Text("Set VID for One Interface\n\n", "Do you want to set this VID (y/n)? ", "SendCmd SetVID\n"),
                "Set VID for ", "VID: ", &ZarnIpInterfaces::SetVID);
}

void gui_AddSomeIfToVlan()
{
    NumberEntry(Text("Add Some Interfaces to Vlan\n\n", "Do you want to add these Interfaces to the vlan (y/n)? ",
                     "SendCmd AddToVlan\n"),
                nullptr, "VlanId: ", &ZarnIpInterfaces::AddToVlan);
}

void gui_AddIfToVlan()
{
    NumberEntry(Text("Add one Interface to Vlan\n\n", "Do you want to add this Interface to the vlan (y/n)? ",
                     "SendCmd AddToVlan\n"),
                "Add Interface ", "to Vlan: ", &ZarnIpInterfaces::AddToVlan);
}

void gui_RmSomeIfFromVlan()
{
    NumberEntry(Text("Delete Some Interfaces from Vlan\n\n",
                     "Do you want to delete these Interfaces from the vlan (y/n)? ", "SendCmd RemoveFromVlan\n"),
                nullptr, "VlanId: ", &ZarnIpInterfaces::RemoveFromVlan);
}

void gui_RmIfFromVlan()
{
    NumberEntry(Text("Delete One Interface from Vlan\n\n", "Do you want to delete this Interface from the vlan (y/n)? ",
                     "SendCmd RemoveFromVlan\n"),
                "Remove Interface ", "from vlan ", &ZarnIpInterfaces::RemoveFromVlan);
}

void gui_DeleteAll()
{
    // There is no read lambda, only the wrapper call.
    RunEntry<ZarnIpInterfaces>(
        Text("Delete All Interfaces\n\n", "Do you want to delete all Interfaces (y/n)? ", "SendCmd DeleteAll\n"),
        [](ZarnIpInterfaces& interfaces) { interfaces.DeleteAll(); });
}

void gui_Deletes()
{
    DeleteEntry(
        Text("Delete Some Interfaces\n\n", "Do you want to delete these Interfaces (y/n)? ", "SendCmd Delete\n"),
        nullptr);
}

void gui_Delete()
{
    DeleteEntry(Text("Delete One Interface\n\n", "Do you want to delete this Interface (y/n)? ", "SendCmd Delete\n"),
                "Delete Interface ");
}

void InterfacesMenu()
{
    // Each row holds a key, a label and an entry; MenuSeparator rows group them. Keys run '1' to
    // '9', then ':' (the next ASCII character), then 'A' to 'E' and 'a' to 'r'.
    termdeck::ShowMenu("Zarn UBO - Interfaces", "Esc",
                       {{'1', "Show All  Interfaces", gui_GetAllInfo},
                        {'2', "Show Some Interfaces", gui_GetInfos},
                        {'3', "Show One  Interface", gui_GetInfo},
                        {'4', "Show Counters", gui_GetCnt},
                        {'5', "Show all stats", gui_GetAllStats},
                        {'6', "Show Stats", gui_GetStats},
                        {'7', "Show Stat", gui_GetStat},
                        termdeck::MenuSeparator,
                        {'8', "Show All  Ethernets", gui_GetAllEthInfos},
                        {'9', "Show Some Ethernets", gui_GetEthInfos},
                        {':', "Show One  Ethernet", gui_GetEthInfo},
                        termdeck::MenuSeparator,
                        {'A', "Delete All Interfaces", gui_DeleteAll},
                        {'B', "Delete Some Interfaces", gui_Deletes},
                        {'C', "Delete One Interface", gui_Delete},
                        termdeck::MenuSeparator,
                        {'D', "Delete Some Interfaces from Vlan", gui_RmSomeIfFromVlan},
                        {'E', "Delete One Interfaces from Vlan", gui_RmIfFromVlan},
                        termdeck::MenuSeparator,
                        {'a', "Set Description for One Interface", gui_SetDescription},
                        {'b', "Set Ip config for One Interface", gui_SetIpConfiguration},
                        {'c', "Enable/Disable DHCP client", gui_SetDhcp},
                        termdeck::MenuSeparator,
                        {'d', "Set Status for Some Interfaces", gui_SetStatuss},
                        {'e', "Set Status for One Interface", gui_SetStatus},
                        termdeck::MenuSeparator,
                        {'f', "Set VID for Some Interfaces", gui_SetVIDs},
                        {'g', "Set VID for One Interface", gui_SetVID},
                        termdeck::MenuSeparator,
                        {'h', "Add Some Interfaces to Vlan", gui_AddSomeIfToVlan},
                        {'i', "Add One Interface to Vlan", gui_AddIfToVlan},
                        termdeck::MenuSeparator,
                        {'j', "Configure One Ethernet", gui_ConfigureEth},
                        {'k', "Configure All SFP in 10G", gui_setSFP_24x10G},
                        {'l', "Configure All SFP in 12.5G", gui_setSFP_24x12_5G},
                        {'m', "Configure All QSFP in 100G", gui_setQSFP_6x_100G},
                        termdeck::MenuSeparator,
                        {'n', "Configure Protection switching", gui_ConfigurePrsIf},
                        {'o', "Configure Link Aggregation", gui_ConfigureLagIf},
                        {'p', "Configure virtual interface", gui_ConfigureSvi},
                        termdeck::MenuSeparator,
                        {'q', "Show Main Mac Address", gui_GetMainMacAddr},
                        {'r', "Show All Mac Addresses", gui_GetMacAddr}});
}

QOR_TERMDECK_MENU_ROW(Main, 'i', InterfacesMenu);
QOR_TERMDECK_MENU_ROW(Show, 'm', gui_GetMacAddr);
QOR_TERMDECK_MENU_ROW(Show, 'i', gui_GetAllInfo);
QOR_TERMDECK_MENU_ROW(Delete, 'i', gui_DeleteAll);
