/*
 * Console entries for PTP configurations. PtpConfigText renders configurations returned by the
 * switch. Each entry runs through RunEntry with a reader lambda that fills a domain and an
 * interface list, followed by one ZarnIpPTP call. Domains are read as 0 to 255 and stored in an
 * int8_t, and PtpConfigText turns them back into the same number.
 */
#include <iostream>
#include <sstream>
#include <vector>

#include "Gui.h"
#include "Menus/MenuTable.h"
#include "Menus/ProtectionSwitching.h"
#include "PtpTypes_types.h"
#include "QorSwitchApi/Cli/ZarnIpPTP.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpPTP;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace termdeck
{

std::string PtpConfigText(std::vector<PTPConfig_t> const& configs)
{
    std::ostringstream text;
    for (auto const& config : configs)
    {
        // The double cast prints a stored -56 as 200 and prevents the int8_t from printing as a
        // character.
        text << std::dec << "Domain " << static_cast<int>(static_cast<uint8_t>(config.Domain)) << " PacketType "
             << to_string(config.PacketType) << " ClockMode " << to_string(config.ClockMode) << '\n';
        // The slave list is printed only when it was marked set, as gui_addDefaultPTPConfig does
        // with __set_SlaveIfList.
        if (config.__isset.SlaveIfList)
        {
            text << "Slave interfaces: ";
            for (auto const& name : config.SlaveIfList)
            {
                text << gui_visible(name) << ' ';
            }
            text << '\n';
        }
        text << "Interfaces: ";
        for (auto const& name : config.IfList)
        {
            text << gui_visible(name) << ' ';
        }
        text << '\n';
    }
    return text.str();
}

} // namespace termdeck

namespace
{

constexpr char Continue[] = "\nDo you want continue (y/n)? ";

EntryText Text(char const* title, char const* progress, char const* done, char const* confirmation = Continue)
{
    return EntryText{title, confirmation, progress, done};
}

// The domain 0 to 255, carried as the same 8 bits.
bool ReadDomain(int8_t& domain)
{
    int value = 0;
    // A false result, such as end of input, ends the entry before anything is stored.
    if (!gui_loopReadInt(value, 0, 255, "Domain?"))
    {
        return false;
    }
    // 200 becomes uint8_t 200 and then int8_t -56 (modular since C++20); PtpConfigText reverses
    // this to show 200.
    domain = static_cast<int8_t>(static_cast<uint8_t>(value));
    return true;
}

bool ReadNames(std::vector<std::string>& names)
{
    std::cout << "Which Interfaces (type . to stop reading)\n";
    return termdeck::ReadNameList(names);
}

} // namespace

void gui_showPTPConfig()
{
    RunEntry<ZarnIpPTP>(Text("Show PTP Configuration\n\n", "SendCmd GetPTPConfig\n", "Done.\n", ""),
                        [](ZarnIpPTP& ptp)
                        {
                            std::vector<PTPConfig_t> configs;
                            ptp.GetPTPConfig(configs);
                            std::cout << termdeck::PtpConfigText(configs);
                        });
}

void gui_addPTPConfig()
{
    PTPConfig_t config;
    // Packet type and clock mode are fixed for this entry; only the domain and interfaces are
    // read.
    config.PacketType = PTPPacketType_t::UDP;
    config.ClockMode = PTPClockMode_t::Transparent;
    RunEntry<ZarnIpPTP>(
        Text("Add PTP Configuration\n\n", "\nSendCmd SetPTPConfig", "\nDone.\n"),
        [&]
        {
            // With short-circuiting, names are not read if the domain read fails.
            if (!ReadDomain(config.Domain) || !ReadNames(config.IfList))
            {
                return false;
            }
            // An empty list (typing "." first) offers a fixed set of four ports instead.
            if (config.IfList.empty() && termdeck::Confirmed("\nDo you want to add default Jq PTP Port (y/n)?"))
            {
                config.IfList = {"eth1/1", "eth9/1", "eth29/1", "eth30/1"};
            }
            return true;
        },
        [&](ZarnIpPTP& ptp) { ptp.SetPTPConfig(config); });
}

void gui_addDefaultPTPConfig()
{
    PTPConfig_t config;
    // 127 is the largest domain that fits in int8_t without wrapping.
    config.Domain = 127;
    config.PacketType = PTPPacketType_t::UDP;
    config.ClockMode = PTPClockMode_t::Boundary;
    config.IfList = {"eth1/1", "eth9/1"};
    // Marking the slave list set is what lets PtpConfigText print it.
    config.__set_SlaveIfList({"eth23/1"});
    RunEntry<ZarnIpPTP>(Text("Add default PTP Configuration\n\n", "\nSendCmd SetPTPConfig", "\nDone.\n"),
                        [&](ZarnIpPTP& ptp) { ptp.SetPTPConfig(config); });
}

void gui_delPTPConfig()
{
    int8_t domain = 0;
    // Deletion needs only the domain; no interfaces are read.
    RunEntry<ZarnIpPTP>(
        Text("Delete PTP Configuration\n\n", "SendCmd PTPDelConfig", "Done.\n"), [&] { return ReadDomain(domain); },
        [&](ZarnIpPTP& ptp) { ptp.DelConfig(domain); });
}

void gui_addIfToPTPConfig()
{
    int8_t domain = 0;
    std::vector<std::string> names;
    // The names are read only after the domain has been read successfully.
    RunEntry<ZarnIpPTP>(
        Text("Add Interface to PTP Configuration\n\n", "", "Done.\n"),
        [&] { return ReadDomain(domain) && ReadNames(names); },
        [&](ZarnIpPTP& ptp) { ptp.AddInterfaces(domain, names); });
}

void gui_delIfFromPTPConfig()
{
    int8_t domain = 0;
    std::vector<std::string> names;
    // Same reading order as adding, but the names are removed from the domain instead.
    RunEntry<ZarnIpPTP>(
        Text("Del Interface From PTP Configuration\n\n", "", "Done.\n"),
        [&] { return ReadDomain(domain) && ReadNames(names); },
        [&](ZarnIpPTP& ptp) { ptp.RemoveInterfaces(domain, names); });
}

void ptpMenu()
{
    termdeck::ShowMenu("Zarn UBO - PTP", "Esc",
                       {{'1', "Show PTP Config", gui_showPTPConfig},
                        {'2', "Add  PTP Config", gui_addPTPConfig},
                        {'3', "Add  Default PTP Config", gui_addDefaultPTPConfig},
                        {'4', "Del  PTP Config", gui_delPTPConfig},
                        termdeck::MenuSeparator,
                        {'5', "Add Interface to PTP Config", gui_addIfToPTPConfig},
                        {'6', "Delete Interface from PTP Config", gui_delIfFromPTPConfig}});
}

QOR_TERMDECK_MENU_ROW(Main, 'p', ptpMenu);
QOR_TERMDECK_MENU_ROW(Delete, 'p', gui_delPTPConfig);
