/*
 * Builds the LLDP menu. Set entries read words into an lldpConfig_t and send it with
 * SetlldpConfig. Show entries fetch either the config or the per-port TLV info and print it. Each
 * entry runs through RunEntry with the ZarnIpLLDP wrapper and does its prompting inside the call
 * lambda itself.
 */
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "Gui.h"
#include "LldpTypes_types.h"
#include "Menus/MenuTable.h"
#include "QorSwitchApi/Cli/ZarnIpLLDP.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpLLDP;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace termdeck
{

// Each port's name, then one line per TLV in key order: type and hex bytes.
std::string LldpInfoText(std::vector<lldpInfo_t> const& infos)
{
    std::ostringstream text;
    for (auto const& info : infos)
    {
        text << gui_visible(info.IfName) << '\n';
        for (auto const& tlv : info.Tlv)
        {
            // The map key is cast to the generated enum, so to_string prints its name rather than
            // a number.
            text << ' ' << to_string(static_cast<lldpTlvType_t::type>(tlv.first)) << ' ';
            for (unsigned char byte : tlv.second)
            {
                // setw lasts for one insertion, so it is given for each byte; byte 10 prints "0a
                // ".
                text << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte) << ' ';
            }
            // Restores decimal output and blank fill so the next port's name line is not printed
            // in hex.
            text << std::dec << std::setfill(' ') << '\n';
        }
    }
    return text.str();
}

} // namespace termdeck

namespace
{

EntryText Text(char const* title)
{
    return EntryText{title, "", "", "Done.\n"};
}

std::string ReadWord(char const* prompt)
{
    std::cout << prompt << std::flush;
    std::string word;
    // The read's result is ignored; the word is returned as the read left it.
    gui_readStr(word);
    return word;
}

} // namespace

void gui_setLLDPConfig()
{
    RunEntry<ZarnIpLLDP>(Text("Set LLDP Management IP address\n\n"),
                         [](ZarnIpLLDP& lldp)
                         {
                             lldpConfig_t config;
                             // All four fields are read in order, then sent together in one call.
                             config.__set_SystemName(ReadWord("Enter System Name "));
                             config.__set_SystemDescr(ReadWord("Enter System Desc "));
                             config.__set_ManagementIP(ReadWord("Enter Mgmt Ip "));
                             config.__set_ChassisId(ReadWord("Enter Chassis Id "));
                             std::cout << "SendCmd SetlldpConfig\n" << std::flush;
                             lldp.SetlldpConfig(config);
                         });
}

void gui_setLLDPManagementIP()
{
    RunEntry<ZarnIpLLDP>(Text("Set LLDP Management IP address\n\n"),
                         [](ZarnIpLLDP& lldp)
                         {
                             lldpConfig_t config;
                             // Only ManagementIP is set; with Thrift's __set_, the other fields
                             // stay unmarked.
                             config.__set_ManagementIP(ReadWord("Enter Management Ip Address "));
                             std::cout << "SendCmd SetlldpConfig\n" << std::flush;
                             lldp.SetlldpConfig(config);
                         });
}

void gui_getLLDPConfig()
{
    // The trace text is given here directly, since Text leaves it empty.
    RunEntry<ZarnIpLLDP>({"Show LLDP Config\n\n", "", "SendCmd GetlldpConfig\n", "Done.\n"},
                         [](ZarnIpLLDP& lldp)
                         {
                             lldpConfig_t config;
                             lldp.GetlldpConfig(config);
                             std::cout << "SystemName  : " << gui_visible(config.SystemName)
                                       << "\nSystemDescr : " << gui_visible(config.SystemDescr)
                                       << "\nManagementIP: " << gui_visible(config.ManagementIP)
                                       << "\nChassisId   : " << gui_visible(config.ChassisId) << '\n';
                         });
}

void gui_getLLDPInfo()
{
    RunEntry<ZarnIpLLDP>({"Show LLDP Info\n\n", "", "SendCmd GetlldpInfo\n", "Done.\n"},
                         [](ZarnIpLLDP& lldp)
                         {
                             std::vector<lldpInfo_t> infos;
                             lldp.GetlldpInfo(infos);
                             std::cout << termdeck::LldpInfoText(infos);
                         });
}

void LLDPMenu()
{
    termdeck::ShowMenu("Zarn UBO - LLDP", "Esc",
                       {{'s', "Set LLDP Config", gui_setLLDPConfig},
                        {'c', "Show LLDP Config", gui_getLLDPConfig},
                        {'i', "Show LLDP info", gui_getLLDPInfo}});
}

QOR_TERMDECK_MENU_ROW(Main, 'l', LLDPMenu);
