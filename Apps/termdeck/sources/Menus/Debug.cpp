/*
 * Builds the debug menu that installs port-mirroring sessions on the switch, lists or deletes
 * them, and runs a dummy service call. Each entry is one RunEntry call on a ZarnIp service object,
 * with texts from Text and an action lambda. Entries that need input pass a reader lambda before
 * the action. A session is added only through the session overload of gui_configureMirroring,
 * which deletes all sessions before adding the new one. GetSession supplies the five presets, and
 * the same index both labels a menu item, through ToString, and selects the session that item
 * installs.
 */
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CMenu.h"
#include "Gui.h"
#include "QorSwitchApi/Cli/ZarnIpDummyService.h"
#include "QorSwitchApi/Cli/ZarnIpMirroring.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpDummyService;
using QorSwitchApi::Cli::ZarnIpMirroring;
using termdeck::EntryText;
using termdeck::RunEntry;

// Sets each field from its argument; the custom entry starts from an empty source and destination
// that its prompts then overwrite.
MirroringSession_t CreateSession(std::string const& name, std::string const& source, std::string const& destination,
                                 MirroringMode_t::type mode)
{
    MirroringSession_t session;
    session.name = name;
    session.source = source;
    session.destination = destination;
    session.mode = mode;
    return session;
}

// Indices 1 to 4 give s1 to s4, and any other value, 5 included, gives s5 from eth1/1 in Rx. Every
// preset mirrors to eth24/1. DebugMenu builds its labels from this function, so a change here
// changes both an item's label and what it installs.
MirroringSession_t GetSession(int index)
{
    switch (index)
    {
    case 1:
        return CreateSession("s1", "eth3/1", "eth24/1", MirroringMode_t::Tx);
    case 2:
        return CreateSession("s2", "eth5/1", "eth24/1", MirroringMode_t::Tx);
    case 3:
        return CreateSession("s3", "eth17/1", "eth24/1", MirroringMode_t::Rx);
    case 4:
        return CreateSession("s4", "eth19/1", "eth24/1", MirroringMode_t::Tx);
    default:
        return CreateSession("s5", "eth1/1", "eth24/1", MirroringMode_t::Rx);
    }
}

// Uses the session type's own printTo, both for the menu labels and for the show listing.
std::string ToString(const MirroringSession_t& session)
{
    std::ostringstream text;
    session.printTo(text);
    return text.str();
}

namespace
{

// The second field stays empty and the closing line is fixed; progress defaults to empty.
EntryText Text(char const* title, char const* progress = "")
{
    return EntryText{title, "", progress, "Done.\n"};
}

} // namespace

void gui_dummyCommand()
{
    RunEntry<ZarnIpDummyService>(Text("Run dummy command\n\n", "\nSend dummy command\n"),
                                 [](ZarnIpDummyService& dummy) { dummy.Run(); });
}

void gui_configureMirroring(MirroringSession_t const& session)
{
    RunEntry<ZarnIpMirroring>(Text("Configure Mirroring\n\n"),
                              [&](ZarnIpMirroring& mirroring)
                              {
                                  // DeleteAll before Add makes the session replace every earlier
                                  // one, as the menu's warning line says.
                                  mirroring.DeleteAll();
                                  mirroring.Add(session);
                              });
}

void gui_configureMirroring()
{
    // Becomes true only once both interfaces are read and a mode is accepted; after RunEntry
    // returns, it decides whether the session is installed.
    bool read = false;
    auto session = CreateSession("mirroringsession", "", "", MirroringMode_t::Rx);
    // Deletes first, then asks; the session is set by the entry above.
    RunEntry<ZarnIpMirroring>(Text("Configure Mirroring\n\n"),
                              [&](ZarnIpMirroring& mirroring)
                              {
                                  mirroring.DeleteAll();
                                  std::cout << "Source interface: " << std::flush;
                                  // A failed read returns with read still false, so nothing is
                                  // added, though the sessions deleted above stay deleted.
                                  if (!gui_readStr(session.source))
                                  {
                                      return false;
                                  }
                                  std::cout << "Destination interface: " << std::flush;
                                  if (!gui_readStr(session.destination))
                                  {
                                      return false;
                                  }
                                  // Repeats until the answer is exactly Rx, Tx or Both; rx or any
                                  // other text asks again, while a failed read ends the entry.
                                  for (;;)
                                  {
                                      std::cout << "Mode (Rx/Tx/Both): " << std::flush;
                                      std::string mode;
                                      if (!gui_readStr(mode))
                                      {
                                          return false;
                                      }
                                      if (mode == "Rx" || mode == "Tx" || mode == "Both")
                                      {
                                          session.mode = mode == "Rx"   ? MirroringMode_t::Rx
                                                         : mode == "Tx" ? MirroringMode_t::Tx
                                                                        : MirroringMode_t::Both;
                                          break;
                                      }
                                  }
                                  read = true;
                                  // Nothing is added here; the session overload below runs its own
                                  // DeleteAll and then Add.
                                  return false;
                              });
    if (read)
    {
        gui_configureMirroring(session);
    }
}

void gui_configureMirroring1()
{
    gui_configureMirroring(GetSession(1));
}
void gui_configureMirroring2()
{
    gui_configureMirroring(GetSession(2));
}
void gui_configureMirroring3()
{
    gui_configureMirroring(GetSession(3));
}
void gui_configureMirroring4()
{
    gui_configureMirroring(GetSession(4));
}
void gui_configureMirroring5()
{
    gui_configureMirroring(GetSession(5));
}

void gui_deleteAllMirroring()
{
    RunEntry<ZarnIpMirroring>(Text("Delete all Mirroring\n\n"),
                              [](ZarnIpMirroring& mirroring) { mirroring.DeleteAll(); });
}

void gui_deleteMirroring()
{
    std::string name;
    RunEntry<ZarnIpMirroring>(
        Text("Delete Mirroring\n\n"),
        [&]
        {
            std::cout << "Session name: " << std::flush;
            return gui_readStr(name);
        },
        [&](ZarnIpMirroring& mirroring) { mirroring.Delete(name); });
}

void gui_showMirroring()
{
    RunEntry<ZarnIpMirroring>(Text("Current Mirroring sessions\n\n"),
                              [](ZarnIpMirroring& mirroring)
                              {
                                  std::vector<MirroringSession_t> sessions;
                                  mirroring.GetAll(sessions);
                                  for (auto const& session : sessions)
                                  {
                                      std::cout << gui_visible(ToString(session)) << '\n';
                                  }
                              });
}

void DebugMenu()
{
    constexpr int EscKey = 27;
    // presets[i] installs GetSession(i + 1) and matches texts[i], so item '1' is session s1.
    void (*const presets[])() = {gui_configureMirroring1, gui_configureMirroring2, gui_configureMirroring3,
                                 gui_configureMirroring4, gui_configureMirroring5};
    // Declared before menu, texts is destroyed after it and is not changed once the items are
    // added, so the c_str pointers given to addItem stay valid while menu exists.
    std::vector<std::string> texts;
    for (int index = 1; index <= 5; ++index)
    {
        texts.push_back("Set mirroring: " + ToString(GetSession(index)));
    }
    CMenu menu;
    menu.setTitle("Zarn UBO - Debug");
    menu.addSeparator();
    menu.addTxt("Warning: Set a mirroring session will delete all previous sessions");
    menu.addSeparator();
    menu.addItem('r', "run dummy command", gui_dummyCommand);
    menu.addSeparator();
    for (int index = 0; index < 5; ++index)
    {
        // '1' + index gives the keys '1' to '5'.
        menu.addItem('1' + index, texts[static_cast<size_t>(index)].c_str(), presets[index]);
    }
    menu.addItem('6', "Set custom mirroring ", [] { gui_configureMirroring(); });
    menu.addItem('s', "Show mirroring ", gui_showMirroring);
    menu.addItem('d', "Del mirroring ", gui_deleteMirroring);
    menu.addItem('D', "Delete all mirroring ", gui_deleteAllMirroring);
    menu.addSeparator();
    menu.addQuit(EscKey, "Esc", "Go To Main Menu", nullptr);
    menu.show();
}

// Gives DebugMenu to the Main rows under key 'D'.
QOR_TERMDECK_MENU_ROW(Main, 'D', DebugMenu);
