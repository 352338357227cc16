/*
 * Offers the VLAN entries of the console: list, add, delete one and delete all, plus a VLAN menu;
 * it also registers some of these on the main, show and delete menus. Listing and adding go
 * through RunEntry, which clears the screen first. The two deletions go through RunInPlace, which
 * prints its title without clearing and always asks its question. VlanListText formats the reply
 * of the listing.
 */
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "Gui.h"
#include "Menus/MenuTable.h"
#include "QorSwitchApi/Cli/ZarnIpVlan.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpVlan;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace termdeck
{

// The VLAN listing: members per VLAN, an empty line, ids and policies.
std::string VlanListText(std::vector<VlanDesc_t> const& vlans)
{
    if (vlans.empty())
    {
        return "\nNo vlan.";
    }
    // For VLAN 1 with members eth0 and eth1 the first block holds " 1    eth0    eth1 ", each name
    // right-aligned in seven columns; ids and policies below both use three columns, so those two
    // rows line up with each other.
    std::ostringstream text;
    text << std::right << std::dec;
    for (auto const& vlan : vlans)
    {
        text << std::setw(2) << vlan.VlanId << ' ';
        for (auto const& name : vlan.IfList)
        {
            text << std::setw(7) << gui_visible(name) << ' ';
        }
        text << '\n';
    }
    text << '\n';
    for (auto const& vlan : vlans)
    {
        text << std::setw(3) << vlan.VlanId << ' ';
    }
    text << '\n';
    for (auto const& vlan : vlans)
    {
        // The policy is printed as its number, not its name.
        text << std::setw(3) << static_cast<int>(vlan.VlanProperties.MulticastFloodPolicy) << ' ';
    }
    text << "MulticastFloodPolicy\n";
    return text.str();
}

} // namespace termdeck

namespace
{

EntryText Text(char const* title, char const* confirmation, char const* progress, char const* done)
{
    return EntryText{title, confirmation, progress, done};
}

// The entry steps for the two entries that leave the screen as it is.
template <typename Read, typename Call>
void RunInPlace(EntryText const& text, Read&& read, Call&& call)
{
    std::cout << text.title << std::flush;
    // An empty confirmation still prints nothing and waits for a key, and only 'y' proceeds; when
    // read fails or the answer is no, the function returns with no connection opened and no key
    // wait.
    if (!read() || !termdeck::Confirmed(text.confirmation))
    {
        return;
    }
    // Only std::exception is caught here; after such a failure EntryEnd still prints the closing
    // text, closes the connection and waits for a key.
    try
    {
        termdeck::OpenConnection();
        ZarnIpVlan vlan(QorSwitchApi::Cli::thriftCli);
        std::cout << text.progress << std::flush;
        call(vlan);
    }
    catch (std::exception const& failure)
    {
        termdeck::ReportFailure(failure, std::cout);
    }
    termdeck::EntryEnd(text.done);
}

bool ReadVlanId(int& id)
{
    std::cout << "Vlan Id: " << std::flush;
    // 1 and 4094 are passed to gui_readInt as the bounds of the id.
    return gui_readInt(id, 1, 4094);
}

} // namespace

void gui_getAllVlan()
{
    RunEntry<ZarnIpVlan>(Text("Show All vlan\n\n", "", "SendCmd getAllVlans\n\n", "\nDone."),
                         [](ZarnIpVlan& vlan)
                         {
                             std::vector<VlanDesc_t> vlans;
                             vlan.GetDesc(vlans);
                             std::cout << termdeck::VlanListText(vlans);
                         });
}

void gui_addVlan()
{
    int id = 0;
    RunEntry<ZarnIpVlan>(
        Text("Add Vlan\n", "Do you want to add this vlan (y/n)? ", "\nSendCmd addVlan\n\n", "\nDone."),
        [&] { return ReadVlanId(id); },
        [&](ZarnIpVlan& vlan)
        {
            VlanProp_t properties;
            // Every VLAN added here gets the DropUnknown flood policy.
            properties.__set_MulticastFloodPolicy(MulticastFloodPolicy_t::DropUnknown);
            vlan.Add(static_cast<uint16_t>(id), properties);
        });
}

void gui_delVlan()
{
    int id = 0;
    RunInPlace(
        Text("Del a Vlan\n", "Do you want to delete this vlan (y/n)? ", "\nSendCmd delVlan\n\n", "Done.\n"),
        [&] { return ReadVlanId(id); }, [&](ZarnIpVlan& vlan) { vlan.Delete(static_cast<int16_t>(id)); });
}

void gui_delAllVlan()
{
    RunInPlace(
        Text("", "Do you want to delete all vlan (y/n)? ", "\nSendCmd delAllVlans\n\n", "Done.\n"), [] { return true; },
        [](ZarnIpVlan& vlan) { vlan.DeleteAll(); });
}

void VlanMenu()
{
    constexpr int EscKey = 27;
    CMenu menu;
    menu.setTitle("Zarn UBO - Vlans Management");
    menu.addSeparator();
    menu.addItem('a', "Show Vlan", gui_getAllVlan);
    menu.addItem('b', "Add a Vlan", gui_addVlan);
    menu.addSeparator();
    menu.addItem('c', "Del a Vlan", gui_delVlan);
    menu.addItem('d', "Del all Vlan", gui_delAllVlan);
    menu.addSeparator();
    menu.addQuit(EscKey, " Esc ", "Go To Main ZarnAPI", nullptr);
    menu.show();
}

// Each line puts an action on the 'v' item of one shared menu at static initialization: the VLAN
// menu itself, the listing and the delete-all entry.
QOR_TERMDECK_MENU_ROW(Main, 'v', VlanMenu);
QOR_TERMDECK_MENU_ROW(Show, 'v', gui_getAllVlan);
QOR_TERMDECK_MENU_ROW(Delete, 'v', gui_delAllVlan);
