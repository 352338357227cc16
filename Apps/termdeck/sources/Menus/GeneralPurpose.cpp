/*
 * Offers the general-purpose service calls: version and unique-id queries, a dump of the current
 * configuration, and reading or writing the user flags. Each entry is a RunEntry on
 * ZarnIpGeneralPurpose with either a titled text or Plain, plus an action lambda. Only the
 * set-flags entry adds a reader. UniqueIdText turns the raw id bytes into text, apart from the
 * entry that prints it.
 */
#include "Menus/GeneralPurpose.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "Gui.h"
#include "Menus/MenuTable.h"
#include "QorSwitchApi/Cli/ZarnIpGeneralPurpose.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using QorSwitchApi::ModuleVersion_t;
using QorSwitchApi::Cli::ZarnIpGeneralPurpose;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace
{

// 79 equals signs and a newline frame the dumped configuration above and below.
constexpr char RuleLine[] = "===============================================================================\n";

// An entry without title and progress line, closing with "\nDone.".
EntryText Plain()
{
    // The fourth field is set after construction, and its text has no trailing newline, unlike the
    // titled entries.
    EntryText text{"", "", ""};
    text.done = "\nDone.";
    return text;
}

} // namespace

std::string termdeck::UniqueIdText(std::string const& raw)
{
    uuid_t bytes{};
    // At most 16 bytes are copied into the zeroed buffer: a 4-byte raw leaves the last 12 bytes
    // zero, and bytes past the sixteenth are dropped.
    std::copy_n(raw.begin(), std::min<size_t>(raw.size(), sizeof bytes), bytes);
    // uuid_unparse writes 36 characters plus a terminating zero, hence 37.
    char text[37] = {};
    uuid_unparse(bytes, text);
    return text;
}

void gui_getversion()
{
    RunEntry<ZarnIpGeneralPurpose>({"Get Version\n\n", "", "SendCmd getVersion\n", "Done.\n"},
                                   [](ZarnIpGeneralPurpose& gp)
                                   {
                                       struct Kind
                                       {
                                           ModuleVersion_t::type module;
                                           char const* label;
                                       };
                                       // Modules are queried in the order 2, 1, 0. The last label
                                       // has no newline, so that version is printed on the same
                                       // line as its label.
                                       for (auto const& kind :
                                            {Kind{static_cast<ModuleVersion_t::type>(2), "Package version\n"},
                                             Kind{static_cast<ModuleVersion_t::type>(1), "API version\n"},
                                             Kind{static_cast<ModuleVersion_t::type>(0), "QorSwitchApp version"}})
                                       {
                                           std::string version;
                                           gp.getVersion(version, kind.module);
                                           std::cout << kind.label << gui_visible(version) << std::endl;
                                       }
                                   });
}

void gui_getUniqueId()
{
    RunEntry<ZarnIpGeneralPurpose>({"Get Unique Id\n\n", "", "SendCmd getUniqueId\n", "Done.\n"},
                                   [](ZarnIpGeneralPurpose& gp)
                                   {
                                       std::string raw;
                                       gp.getUniqueId(raw);
                                       std::cout << "Unique Id: " << termdeck::UniqueIdText(raw) << std::endl;
                                   });
}

void gui_ShowCurrentConfig()
{
    RunEntry<ZarnIpGeneralPurpose>(Plain(),
                                   [](ZarnIpGeneralPurpose& gp)
                                   {
                                       std::string config;
                                       gp.DumpCurrentConfig(config);
                                       std::cout << RuleLine << gui_visible(config, true) << '\n' << RuleLine;
                                   });
}

void gui_DumpCurrentConfigToLog()
{
    RunEntry<ZarnIpGeneralPurpose>(Plain(), [](ZarnIpGeneralPurpose& gp) { gp.DumpCurrentConfigToLog(); });
}

void gui_getUserFlags()
{
    RunEntry<ZarnIpGeneralPurpose>(Plain(), [](ZarnIpGeneralPurpose& gp)
                                   { std::cout << "UserFlags: " << std::dec << gp.GetUserFlags() << std::endl; });
}

void gui_setUserFlags()
{
    int flags = 0;
    RunEntry<ZarnIpGeneralPurpose>(
        Plain(),
        [&]
        {
            std::cout << "Set UserFlags: " << std::flush;
            // The reader always returns true, so whatever gui_readInt yields is used.
            flags = gui_readInt();
            return true;
        },
        [&](ZarnIpGeneralPurpose& gp) { gp.SetUserFlags(static_cast<uint64_t>(static_cast<int64_t>(flags))); });
}

void gpMenu()
{
    // Only the two user-flag items are in this menu; the version, unique-id and configuration
    // entries are given to the Show rows below.
    termdeck::ShowMenu("Zarn UBO - General Purpose", " Esc ",
                       {{'a', "Get User Flags", gui_getUserFlags}, {'b', "Set User Flags", gui_setUserFlags}});
}

QOR_TERMDECK_MENU_ROW(Main, 'g', gpMenu);
QOR_TERMDECK_MENU_ROW(Show, '*', gui_getversion);
QOR_TERMDECK_MENU_ROW(Show, 'u', gui_getUniqueId);
QOR_TERMDECK_MENU_ROW(Show, 'l', gui_ShowCurrentConfig);
