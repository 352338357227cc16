/*
 * Holds two switch-API menu entries, one for a virtual interface and one for link aggregation,
 * plus the small menu that offers the latter. Both run through RunEntry, which opens the
 * connection, builds the wrapper on it and closes it afterwards. The virtual-interface entry reads
 * its inputs before the connection opens and keeps them in locals captured by reference. The
 * aggregation entry reads inside the call step, after the connection is open.
 */
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "Gui.h"
#include "Menus/Interfaces.h"
#include "Menus/MenuTable.h"
#include "Menus/ProtectionSwitching.h"
#include "QorSwitchApi/Cli/ZarnIpLagIf.h"
#include "QorSwitchApi/Cli/ZarnIpVirtualInterfaces.h"
#include "Termdeck/Entry.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpLagIf;
using QorSwitchApi::Cli::ZarnIpVirtualInterfaces;
using termdeck::EntryText;
using termdeck::RunEntry;

void gui_ConfigureSvi()
{
    std::string name;
    int16_t vid = 0;
    IfIpConfig_t config;
    RunEntry<ZarnIpVirtualInterfaces>(
        EntryText{"Configure One Virtual interface:\n\n", "", "", "Done.\n"},
        [&]
        {
            std::cout << "Ethernet Name (vethx): " << std::flush;
            if (!gui_readStr(name))
            {
                return false;
            }
            std::cout << "vlan: " << std::flush;
            // The number is cut to its low 16 bits and read as signed, e.g. 70000 becomes 4464 and
            // 65535 becomes -1.
            vid = static_cast<int16_t>(static_cast<uint16_t>(gui_readInt()));
            return gui_readIpConfig(config, false);
        },
        [&](ZarnIpVirtualInterfaces& virtualInterfaces) { virtualInterfaces.Configure(name, config, vid); });
}

void gui_ConfigureLagIf()
{
    // The inputs come once the connection is open.
    RunEntry<ZarnIpLagIf>(EntryText{"Configure Link aggregation\n\n", "", "", "Done.\n"},
                          [](ZarnIpLagIf& lagIf)
                          {
                              std::string name;
                              std::cout << "lag Interface Name: " << std::flush;
                              if (!gui_readStr(name))
                              {
                                  // Returning false from the call step makes RunEntry close the
                                  // connection without the Done line or the key wait.
                                  return false;
                              }
                              std::cout << "Add ethx/x to " << name << " (type . to stop reading)\n";
                              std::vector<std::string> members;
                              if (!termdeck::ReadNameList(members))
                              {
                                  return false;
                              }
                              std::cout << "SendCmd Configure Lag\n" << std::flush;
                              lagIf.Configure(name, members);
                              return true;
                          });
}

void gui_lagMenu()
{
    termdeck::ShowMenu("Zarn UBO - Link aggregation", "Esc", {{'1', "Configure Lag", gui_ConfigureLagIf}});
}
