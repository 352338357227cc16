/*
 * Console entries for protection-switching interfaces. Each entry builds its prompts with Text and
 * passes RunEntry a reader lambda, which returns false to give up, and a call lambda that sends
 * one ZarnIpPrsIf command. ReadNameList gathers interface names until "." and is shared with the
 * PTP entries through the header. gui_SetPrsIfParam instead does its reading inside the call
 * lambda, after the connection exists.
 */
#include "Menus/ProtectionSwitching.h"

#include <iostream>
#include <map>
#include <sstream>

#include "Gui.h"
#include "Menus/MenuTable.h"
#include "Menus/SwitchApiReaders.h"
#include "QorSwitchApi/Cli/ZarnIpPrsIf.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpPrsIf;
using termdeck::EntryText;
using termdeck::EnumName;
using termdeck::RunEntry;

// Appends to names without clearing it; "." ends the list and is never stored, so typing "." first
// yields an empty list, and end of input returns false and keeps the names already added.
bool termdeck::ReadNameList(std::vector<std::string>& names)
{
    for (;;)
    {
        std::cout << "Interfaces : " << std::flush;
        std::string word;
        if (!gui_readStr(word))
        {
            return false;
        }
        if (word == ".")
        {
            return true;
        }
        names.push_back(word);
    }
}

namespace
{

constexpr char Continue[] = "\nDo you want continue (y/n)? ";

// EntryText takes its fields in the order title, confirmation, progress, done, so the progress
// text comes third even though it is the second parameter here.
EntryText Text(char const* title, char const* progress, char const* confirmation = Continue)
{
    return EntryText{title, confirmation, progress, "Done.\n"};
}

bool ReadPrsNames(std::vector<std::string>& names)
{
    std::cout << "Which prs Interfaces (type . to stop reading)\n";
    return termdeck::ReadNameList(names);
}

std::string ParamLine(std::string const& name, PrsParam_t const& param)
{
    std::ostringstream line;
    // std::boolalpha is not set, so the flag fields print as 1 or 0.
    line << std::dec << gui_visible(name) << ' ' << "  enAutoSwitching " << param.enAutoSwitching << "  agingThreshold "
         << param.agingThreshold << "  clockSource " << EnumName(param.clockSource) << "  enAutoRevertOP "
         << param.enAutoRevertOP << "  canStartOnPrs " << param.canStartOnPrs << "  timeBeforeTestOtherPath "
         << param.timeBeforeTestOtherPath << '\n';
    return line.str();
}

} // namespace

void gui_ConfigurePrsIf()
{
    std::string prs, primary, secondary;
    RunEntry<ZarnIpPrsIf>(
        Text("Configure Protection Switching\n\n", "SendCmd Configure Prs\n",
             "Do you want to configure this Interface (y/n)? "),
        [&]
        {
            std::cout << "prs Interface Name: " << std::flush;
            // Each name is read only if the previous read succeeded; end of input at any prompt
            // returns false.
            if (!gui_readStr(prs))
            {
                return false;
            }
            std::cout << "Primary Interface Name: " << std::flush;
            if (!gui_readStr(primary))
            {
                return false;
            }
            std::cout << "Secondary Interface Name: " << std::flush;
            return gui_readStr(secondary);
        },
        [&](ZarnIpPrsIf& prsIf) { prsIf.Configure(prs, primary, secondary); });
}

void gui_GetPrsIfParam()
{
    std::vector<std::string> names;
    RunEntry<ZarnIpPrsIf>(
        Text("Get Protection Switching Param\n\n", "SendCmd GetParam\n"), [&] { return ReadPrsNames(names); },
        [&](ZarnIpPrsIf& prsIf)
        {
            // Results come back in a std::map, so lines print sorted by interface name, not in the
            // order typed.
            std::map<std::string, PrsParam_t> params;
            prsIf.GetParam(params, names);
            for (auto const& entry : params)
            {
                std::cout << ParamLine(entry.first, entry.second);
            }
        });
}

void gui_GetPrsStatus()
{
    std::vector<std::string> names;
    RunEntry<ZarnIpPrsIf>(
        Text("Get Protection Switching Status\n\n", ""), [&] { return ReadPrsNames(names); },
        [&](ZarnIpPrsIf& prsIf)
        {
            // Sorted by interface name for the same reason as the parameter listing.
            std::map<std::string, PrsState_t::type> states;
            prsIf.GetStatus(states, names);
            for (auto const& entry : states)
            {
                std::cout << gui_visible(entry.first) << ' ' << EnumName(entry.second) << '\n';
            }
        });
}

void gui_ForcePrsPath()
{
    std::vector<std::string> names;
    auto path = PrsPath_t::Unknown;
    RunEntry<ZarnIpPrsIf>(
        Text("Get Protection Switching Force Path\n\n", "SendCmd ForcePath\n"),
        [&]
        {
            std::cout << "Primary Path 1 / Secondary Path 2 ? " << std::flush;
            int const chosen = gui_readInt();
            // Any answer other than 1 or 2, e.g. 3, gives PrsPath_t::Unknown, and that value is
            // still sent if the names are read.
            path = chosen == 1 ? PrsPath_t::Primary : chosen == 2 ? PrsPath_t::Secondary : PrsPath_t::Unknown;
            return ReadPrsNames(names);
        },
        [&](ZarnIpPrsIf& prsIf) { prsIf.ForcePath(names, path); });
}

void gui_ResetPrsPath()
{
    std::vector<std::string> names;
    RunEntry<ZarnIpPrsIf>(
        Text("Get Protection Switching Reset Path\n\n", "SendCmd Reset\n"), [&] { return ReadPrsNames(names); },
        [&](ZarnIpPrsIf& prsIf) { prsIf.Reset(names); });
}

void gui_SetPrsIfParam()
{
    // Connects first, then asks; a decline leaves without the closing line.
    RunEntry<ZarnIpPrsIf>(Text("Set Protection Switching Param\n\n", "", ""),
                          [](ZarnIpPrsIf& prsIf)
                          {
                              std::vector<std::string> names;
                              if (!ReadPrsNames(names))
                              {
                                  return false;
                              }
                              PrsParam_t param;
                              // Only agingThreshold and clockSource come from the user; the other
                              // four parameters are fixed and marked set through the __set_ calls.
                              param.__set_enAutoSwitching(true);
                              param.__set_enAutoRevertOP(true);
                              param.__set_canStartOnPrs(false);
                              param.__set_timeBeforeTestOtherPath(5000);
                              std::cout << "agingThreshold: " << std::flush;
                              param.__set_agingThreshold(gui_readInt());
                              std::cout << "clockSource:\n"
                                        << "0. 3ms33\n"
                                        << "1. 0ms10\n"
                                        << std::flush;
                              // The typed number is cast straight to the enum, so the menu's 0 and
                              // 1 are the values listed.
                              param.__set_clockSource(static_cast<PrsClock_t::type>(gui_readInt()));
                              // Confirmation comes only after every value has been read; declining
                              // returns false before SetParam, so nothing is sent.
                              if (!termdeck::Confirmed(Continue))
                              {
                                  return false;
                              }
                              std::cout << "SendCmd SetParam\n" << std::flush;
                              prsIf.SetParam(names, param);
                              return true;
                          });
}

void prsMenu()
{
    // Only the first five entries are listed; gui_SetPrsIfParam has no key here.
    termdeck::ShowMenu("Zarn UBO - Protection Switching", "Esc",
                       {{'1', "Configure Prs", gui_ConfigurePrsIf},
                        {'2', "Get Prs Params", gui_GetPrsIfParam},
                        {'3', "Get Prs Status", gui_GetPrsStatus},
                        termdeck::MenuSeparator,
                        {'4', "Force Prs Path", gui_ForcePrsPath},
                        {'5', "Reset Prs Path", gui_ResetPrsPath}});
}

QOR_TERMDECK_MENU_ROW(Main, 'u', prsMenu);
