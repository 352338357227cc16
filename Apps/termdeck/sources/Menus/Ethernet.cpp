/*
 * Lists the switch's ethernet ports as a fixed-width table and configures them, either one port at
 * a time or through speed presets. Each entry is a RunEntry on ZarnIpEthernet: an optional reader
 * lambda gathers input or prints what will change, then the action lambda calls the service.
 * EthHeaderText and EthInfoText build the table as text. The print functions, QueryTable and the
 * single-port entry share them, so every listing has the same columns. A preset is a Preset record
 * given to RunPreset, which prints the record's ports and values and then calls the record's
 * member function on the service.
 */
#include "Menus/Ethernet.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "Gui.h"
#include "Menus/MenuTable.h"
#include "Menus/SwitchApiReaders.h"
#include "QorSwitchApi/Cli/Range.h"
#include "QorSwitchApi/Cli/ZarnIpEthernet.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpEthernet;
using termdeck::EntryText;
using termdeck::EnumName;
using termdeck::RunEntry;

std::string termdeck::EthHeaderText()
{
    // 76 dashes underline the heading, whose columns the main-port branch of EthInfoText fills.
    return "IfName   NbPhy / Speed / Mode / FecType / State / FailureStatus\n" + std::string(76, '-') + "\n";
}

std::string termdeck::EthInfoText(EthInfo_t const& info)
{
    std::ostringstream line;
    // Three shapes: an unconfigured port, a main port with every column, and a sub-port naming
    // only the speed and mode it is part of.
    if (info.State == EthState_t::NotConfigured)
    {
        line << gui_visible(info.EthName) << " is not configured\n";
    }
    else if (info.IsMainPhys)
    {
        // setw applies only to the next field, while right and left stay set, so only State is
        // left-aligned, in 15 places. A six-character name such as eth1/1 gets one leading blank.
        // NbPhys is cast to int so it prints as a decimal number.
        line << std::right << std::setw(7) << gui_visible(info.EthName) << "   " << std::dec
             << static_cast<int>(info.NbPhys) << "    " << std::setw(6) << EnumName(info.Speed) << "    "
             << std::setw(3) << EnumName(info.Mode) << "    " << std::setw(7) << EnumName(info.FecType) << "  "
             << std::left << std::setw(15) << EnumName(info.State) << "   ";
        if (info.State == EthState_t::Failure)
        {
            line << ' ' << EnumName(info.FailureSts);
        }
        line << '\n';
    }
    else
    {
        line << std::left << std::setw(7) << gui_visible(info.EthName) << " is part of  " << EnumName(info.Speed) << ' '
             << EnumName(info.Mode) << '\n';
    }
    return line.str();
}

void gui_printEthHeader()
{
    std::cout << termdeck::EthHeaderText() << std::flush;
}

void gui_printEhtInfo(const EthInfo_t& info)
{
    std::cout << termdeck::EthInfoText(info) << std::flush;
}

namespace
{

EntryText Text(std::string title, std::string progress)
{
    // Only the configuring entries fill the second field, with a y/n question.
    return EntryText{std::move(title), "", std::move(progress), "Done.\n"};
}

// Asks for names and prints the table, heading only after the answer.
void QueryTable(ZarnIpEthernet& ethernet, std::vector<std::string> const& names)
{
    std::vector<EthInfo_t> infos;
    ethernet.GetEthInfo(infos, names);
    std::string table = termdeck::EthHeaderText();
    for (auto const& info : infos)
    {
        table += termdeck::EthInfoText(info);
    }
    std::cout << table;
}

// One speed preset: its title, the ports it shows, its values and its call.
struct Preset
{
    char const* title;
    // Prints the ports the preset affects; RunPreset's reader calls it.
    void (*ports)();
    EthMode_t::type mode;
    EthSpeed_t::type speed;
    EthFecType_t::type fecType;
    // Called on the service with .* and no arguments; mode, speed and fecType are only printed.
    void (ZarnIpEthernet::*apply)();
};

void NamesLine(int first, int last, int step)
{
    std::cout << "Configure ";
    gui_printRangeNSP("eth", first, last, step);
    std::cout << '\n';
}

void RunPreset(Preset const& preset)
{
    // preset is captured by reference; callers pass a temporary that lasts until RunPreset
    // returns. The reader always returns true after printing the ports and values.
    RunEntry<ZarnIpEthernet>(
        EntryText{preset.title, "Do you want to configure these ethernets (y/n)? ", "\nSendCmd Configure Ethernet\n",
                  "Done.\n"},
        [&]
        {
            preset.ports();
            std::cout << "Mode: " << EnumName(preset.mode) << "\nSpeed: " << EnumName(preset.speed)
                      << "\nFecType: " << EnumName(preset.fecType) << '\n';
            return true;
        },
        [&](ZarnIpEthernet& ethernet) { (ethernet.*preset.apply)(); });
}

void SfpAll()
{
    std::cout << "Configure Ethernet 1 to 24\n";
}
void SfpStep2()
{
    NamesLine(1, 24, 2);
}
void SfpStep4()
{
    NamesLine(1, 24, 4);
}
void QsfpCages()
{
    NamesLine(25, 30, 1);
}
void QsfpSubPorts()
{
    // Each cage from 25 to 30 gets its own line, unlike the single line of NamesLine.
    std::cout << "Configure\n";
    for (int cage = 25; cage <= 30; ++cage)
    {
        gui_printRange("eth", cage, cage, 1);
        std::cout << '\n';
    }
}

} // namespace

void gui_GetAllEthInfos()
{
    // RangeNSP builds the names for ports 1 to 30, which are queried in one call.
    RunEntry<ZarnIpEthernet>(Text("Show All  Ethernets\n\n", "\nSendCmd GetEthInfo\n"), [](ZarnIpEthernet& ethernet)
                             { QueryTable(ethernet, QorSwitchApi::Cli::RangeNSP("eth", 1, 30, 1)); });
}

void gui_GetEthInfos()
{
    std::vector<std::string> names;
    RunEntry<ZarnIpEthernet>(
        Text("Show Some Ethernets\n\n", "\nSendCmd GetEthInfo\n"),
        [&]
        {
            std::cout << "Get Eth Info\n";
            return gui_range(names);
        },
        [&](ZarnIpEthernet& ethernet) { QueryTable(ethernet, names); });
}

void gui_GetEthInfo()
{
    std::string name;
    RunEntry<ZarnIpEthernet>(
        Text("Show One Ethernet\n\n", "\nSendCmd GetEthInfo\n"),
        [&]
        {
            std::cout << "Get Eth Info for: " << std::flush;
            return gui_readStr(name);
        },
        [&](ZarnIpEthernet& ethernet)
        {
            EthInfo_t info;
            ethernet.GetEthInfo(info, name);
            std::cout << termdeck::EthHeaderText() << termdeck::EthInfoText(info);
        });
}

void gui_GetHardwareDesc()
{
    RunEntry<ZarnIpEthernet>(Text("Show Hardware Description\n\n", "\nSendCmd GetHardwareDesc\n"),
                             [](ZarnIpEthernet& ethernet)
                             {
                                 std::vector<HwDesc_t> ports;
                                 ethernet.GetHardwareDesc(ports);
                                 std::ostringstream text;
                                 for (auto const& port : ports)
                                 {
                                     // The casts make both fields print as numbers; port 5 prints
                                     // as ' 5'.
                                     text << "Port: " << std::right << std::dec << std::setw(2)
                                          << static_cast<int>(port.Port)
                                          << "   NbSubPort: " << static_cast<int>(port.NbSubPort) << '\n';
                                 }
                                 std::cout << text.str();
                             });
}

void gui_ConfigureEth()
{
    std::string name;
    EthConfig_t config;
    // Unknown gives each field a defined value before the prompts fill them.
    config.Mode = EthMode_t::Unknown;
    config.Speed = EthSpeed_t::Unknown;
    config.FecType = EthFecType_t::Unknown;
    RunEntry<ZarnIpEthernet>(
        EntryText{"Configure One Ethernet\n\n", "Do you want to configure this ethernet (y/n)? ",
                  "\nSendCmd Configure Ethernet\n", "Done.\n"},
        [&]
        {
            std::cout << "Ethernet Name (ethx/y): " << std::flush;
            // && stops at the first failed read, so a failed name read asks for no mode, speed or
            // FEC type.
            return gui_readStr(name) && gui_readEthMode(config.Mode) && gui_readEthSpeed(config.Speed) &&
                   gui_readEthFecType(config.FecType);
        },
        [&](ZarnIpEthernet& ethernet) { ethernet.Configure(config, name); });
}

void gui_setSFP_24x10G()
{
    // 10G and 12.5G list all 24 SFP ports, 20G and 25G every second port, and 40G every fourth.
    // The QSFP presets cover cages 25 to 30: one line per cage for 25G and one range for 100G.
    RunPreset({"Configure All SFP in 10G\n\n", SfpAll, EthMode_t::KR, EthSpeed_t::S10G, EthFecType_t::Disable,
               &ZarnIpEthernet::setSFP_24x10G});
}

void gui_setSFP_24x12_5G()
{
    RunPreset({"Configure All SFP in 12.5G\n\n", SfpAll, EthMode_t::KR, EthSpeed_t::S12_5G, EthFecType_t::Disable,
               &ZarnIpEthernet::setSFP_24x12_5G});
}

void gui_setSFP_12x20G()
{
    RunPreset({"Configure All SFP in 20G\n\n", SfpStep2, EthMode_t::KR2, EthSpeed_t::S20G, EthFecType_t::Disable,
               &ZarnIpEthernet::setSFP_12x20G});
}

void gui_setSFP_12x25G()
{
    RunPreset({"Configure All SFP in 25G\n\n", SfpStep2, EthMode_t::KR2, EthSpeed_t::S25G, EthFecType_t::Disable,
               &ZarnIpEthernet::setSFP_12x25G});
}

void gui_setSFP_6x40G()
{
    RunPreset({"Configure All SFP in 40G\n\n", SfpStep4, EthMode_t::KR4, EthSpeed_t::S40G, EthFecType_t::Disable,
               &ZarnIpEthernet::setSFP_6x40G});
}

void gui_setQSFP_24x_25G()
{
    RunPreset({"Configure All QSFP in 25G\n\n", QsfpSubPorts, EthMode_t::KR, EthSpeed_t::S25G, EthFecType_t::RS_FEC,
               &ZarnIpEthernet::setQSFP_24x_25G});
}

void gui_setQSFP_6x_100G()
{
    RunPreset({"Configure All QSFP in 100G\n\n", QsfpCages, EthMode_t::KR4, EthSpeed_t::S100G, EthFecType_t::RS_FEC,
               &ZarnIpEthernet::setQSFP_6x_100G});
}

void EthernetMenu()
{
    // Entries are key, label and action; MenuSeparator splits the show, SFP and QSFP groups, and
    // Esc is the quit label.
    termdeck::ShowMenu("Zarn UBO - Ethernet", "Esc",
                       {{'1', "Show All  Ethernets", gui_GetAllEthInfos},
                        {'2', "Show Some Ethernets", gui_GetEthInfos},
                        {'3', "Show One  Ethernet", gui_GetEthInfo},
                        {'4', "Show Hardware Description", gui_GetHardwareDesc},
                        termdeck::MenuSeparator,
                        {'a', "Configure One Ethernet", gui_ConfigureEth},
                        {'b', "Configure All SFP in 10G", gui_setSFP_24x10G},
                        {'c', "Configure All SFP in 12.5G", gui_setSFP_24x12_5G},
                        {'d', "Configure All SFP in 20G", gui_setSFP_12x20G},
                        {'e', "Configure All SFP in 25G", gui_setSFP_12x25G},
                        {'f', "Configure All SFP in 40G", gui_setSFP_6x40G},
                        termdeck::MenuSeparator,
                        {'g', "Configure All QSFP in 25G", gui_setQSFP_24x_25G},
                        {'h', "Configure All QSFP in 100G", gui_setQSFP_6x_100G}});
}

QOR_TERMDECK_MENU_ROW(Main, 'e', EthernetMenu);
// The show-all entry is also in the Show rows under 'e'.
QOR_TERMDECK_MENU_ROW(Show, 'e', gui_GetAllEthInfos);
