/*
 * Drives the live counter and rate screens. Each entry reads the names it needs and fetches
 * records through the interfaces wrapper. It then loops, redrawing a text frame, until a 'y' or
 * end of input, or an empty counter fetch, ends it. RunScreen wraps every entry with the heading,
 * failure report and closing text. RunLive owns the clear, draw, pause and poll cycle.
 * CounterScreen and RateScreen build each frame as one string. The draw, fetch and ask lambdas
 * share the fetched records, the shown index and a Spinner by reference, so fetch must fill them
 * before the first draw.
 */
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Gui.h"
#include "Menus/Interfaces.h"
#include "QorSwitchApi/Cli/ZarnIpInterfaces.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"
#include "Terminal.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpInterfaces;

namespace
{

// Pause after each frame, in microseconds: 100000 is a tenth of a second, so a screen redraws at
// most about ten times a second, plus the time each fetch takes.
constexpr useconds_t RedrawPause = 100000;
// Separator printed under every screen heading.
char const* const Rule = "----------------------------------------------------------------------------\n";

// The heading's spinner: "-", "\", "|", "/", one step per redraw.
class Spinner
{
public:
    // Returns the current character, then advances; position runs 0, 1, 2, 3, 0, so the fifth call
    // shows '-' again.
    char Next()
    {
        char const shown = "-\\|/"[position];
        position = (position + 1) % 4;
        return shown;
    }

private:
    // Index into the four-character string; the modulo keeps it within 0..3.
    int position = 0;
};

// Pairs a screen label with a pointer to the EthCnt_t field it shows, so CounterScreen walks the
// table instead of naming every field.
struct CounterRow
{
    char const* text;
    // Pointer to member: counters.*field reads this field from any record.
    int64_t EthCnt_t::*field;
};

// In the order of the record's fields.
CounterRow const CounterRows[] = {
    {"Good Bytes Received", &EthCnt_t::NbOfGoodOctetsReceived},
    {"Bad Bytes Received", &EthCnt_t::NbOfBadOctetsReceived},
    {"Frame Not Transmitted", &EthCnt_t::NbOfFrameNotTransmitted},
    {"Good Broadcast Packets", &EthCnt_t::NbOfGoodPacketsBroadcast},
    {"Good Multicast Packets", &EthCnt_t::NbOfGoodPacketsMulticast},
    {"Received Packets of 64 Bytes", &EthCnt_t::NbOfGoodPackets64Bytes},
    {"Received Packets of 65 to 127 Bytes", &EthCnt_t::NbOfGoodPackets65to127Bytes},
    {"Received Packets of 128 to 255 Bytes", &EthCnt_t::NbOfGoodPackets128to255Bytes},
    {"Received Packets of 256 to 511 Bytes", &EthCnt_t::NbOfGoodPackets256to511Bytes},
    {"Received Packets of 512 to 1023 Bytes", &EthCnt_t::NbOfGoodPackets512to1023Bytes},
    {"Received Packets of 1024 to MaxBytes", &EthCnt_t::NbOfGoodPackets1024toMaxBytes},
    {"Good bytes Sent", &EthCnt_t::NbOfGoodOctectsSent},
    {"Packets Drop Due Collision", &EthCnt_t::NbOfPacketsDropDueCollision},
    {"Good Multicast Packets Sent", &EthCnt_t::NbOfGoodMulticastPacketsSent},
    {"Good Broadcast Packets Sent", &EthCnt_t::NbOfGoodBroadcastPacketsSent},
    {"Good Flow Control Frame Sent", &EthCnt_t::NbOfGoodFlowControlFrameSent},
    {"Good Flow Control Frame Received", &EthCnt_t::NbOfGoodFlowControlFrameReceived},
    {"Internal Drop Packets BW", &EthCnt_t::NbOfInternalDropPacketsBW},
    {"Packets Size Less 64 Bytes Received", &EthCnt_t::NbOfPacketsSizeLess64BytesReceived},
    {"Fragmented Packets Received", &EthCnt_t::NbOfFragmentedPacketsReceived},
    {"Oversized Packets Received", &EthCnt_t::NbOfOversizedPacketsReceived},
    {"Jabber Packets Received", &EthCnt_t::NbOfJabberPacketsReceived},
    {"Received Error From Mac", &EthCnt_t::NbOfReceivedErrorFromMac},
    {"Crc Error Events", &EthCnt_t::NbOfCrcErrorEvents},
    {"Mac Collision", &EthCnt_t::NbOfMacCollision},
    {"Late Mac Collision", &EthCnt_t::NbOfLateMacCollision},
    {"Good Unicast Frame Received", &EthCnt_t::NbOfGoodUnicastFrameReceived},
    {"Good Unicast Frame Sent", &EthCnt_t::NbOfGoodUnicastFrameSent},
    {"Valid Frame Sent Half Dup With Collision", &EthCnt_t::NbOfValidFrameSentHalfDupWithCollision},
    {"Valid Frame Sent Half Dup With Out Collision", &EthCnt_t::NbOfValidFrameSentHalfDupWithOutCollision},
};

// Each label is filled with dots to 46 characters, then one blank.
constexpr std::size_t LabelWidth = 46;

// Builds one frame: a heading with the interface name and spinner, then one line per CounterRows
// entry. resize pads each label with dots to LabelWidth; for example, "Crc Error Events" (16
// characters) gets 30 dots. The longest label has 44 characters, so none is cut.
std::string CounterScreen(EthCnt_t const& counters, char spinner)
{
    std::ostringstream screen;
    screen << std::dec << "Show " << gui_visible(counters.EthName) << ' ' << spinner << "  (hit a key to stop)\n"
           << Rule;
    for (auto const& row : CounterRows)
    {
        std::string label = row.text;
        label.resize(LabelWidth, '.');
        // Each count is printed in decimal after the dotted label and one blank.
        screen << label << ' ' << counters.*row.field << '\n';
    }
    return screen.str();
}

// One line per record: the name, then the receive and transmit speeds, two blanks apart; no column
// widths are set.
void AppendRates(std::ostringstream& screen, std::vector<EthStat_t> const& rates)
{
    for (auto const& rate : rates)
    {
        screen << gui_visible(rate.EthName) << "  " << rate.RxSpeed << "  " << rate.TxSpeed << '\n';
    }
}

// Serves both rate screens. A plain vector (one interface) is printed directly, while the map from
// GetStats over several names is walked in key order and each value's vector is appended. if
// constexpr discards the branch that does not fit the type, since a vector element has no .second.
template <typename Rates>
std::string RateScreen(char const* heading, Rates const& rates, char spinner)
{
    std::ostringstream screen;
    screen << std::dec << heading << spinner << "  (hit a key to stop)\n"
           << "        RXSpeed (bit/s)  TXSpeed (bit/s)\n"
           << Rule;
    if constexpr (std::is_same_v<Rates, std::vector<EthStat_t>>)
    {
        AppendRates(screen, rates);
    }
    else
    {
        for (auto const& entry : rates)
        {
            AppendRates(screen, entry.second);
        }
    }
    return screen.str();
}

// The live loop: draw, pause, and fetch again while no key is pending. A
// key brings the question; ask returns true to leave. fetch returns false
// to leave as well.
template <typename Draw, typename Fetch, typename Ask>
void RunLive(Draw draw, Fetch fetch, Ask ask)
{
    for (;;)
    {
        gui_clear();
        // The frame is built first, then written and flushed in one go right after the clear.
        std::cout << draw() << std::flush;
        ::usleep(RedrawPause);
        // Fetch only when no key is waiting. A key skips the fetch, so after a 'no' answer the old
        // records are redrawn once before the next fetch.
        if (!kbhit())
        {
            if (!fetch())
            {
                return;
            }
        }
        else if (ask())
        {
            return;
        }
    }
}

// "y" leaves; so does the end of input, where no key will ever come.
bool Leaves(int key)
{
    return key == 'y' || key == EOF;
}

// The plain question of the rate screens.
bool AskQuit()
{
    std::cout << "\nQuit (y)" << std::flush;
    return Leaves(gui_readKey());
}

// Clear, title, the screen itself (false: back to the menu at once), then
// "\nDone.", close and a key, after a failure as well.
template <typename Screen>
void RunScreen(char const* title, Screen screen)
{
    try
    {
        termdeck::EntryBegin(title);
        // false skips EntryEnd: the connection is closed and control returns without the closing
        // text.
        if (!screen())
        {
            termdeck::CloseConnection();
            return;
        }
    }
    catch (std::exception const& failure)
    {
        // A std::exception is reported and then falls through to EntryEnd, so the closing text
        // still follows.
        termdeck::ReportFailure(failure, std::cout);
    }
    catch (...)
    {
        // Any other exception closes the connection and is then rethrown unchanged.
        termdeck::CloseConnection();
        throw;
    }
    termdeck::EntryEnd("\nDone.\n");
}

// The rate screens over several interfaces: each fetch opens the
// connection and closes it again.
void RunStatsScreen(ZarnIpInterfaces& interfaces, ZarnIpInterfaces::Names const& names)
{
    // Connects, fills a local map, disconnects and only then swaps. A GetStats throw therefore
    // leaves rates as the previous frame had it.
    auto const fetch = [&](std::map<std::string, std::vector<EthStat_t>>& rates)
    {
        termdeck::OpenConnection();
        std::map<std::string, std::vector<EthStat_t>> fetched;
        interfaces.GetStats(fetched, names);
        termdeck::CloseConnection();
        rates.swap(fetched);
    };
    std::map<std::string, std::vector<EthStat_t>> rates;
    // The first fetch runs before the loop so the first frame has data; a throw here reaches
    // RunScreen's handler.
    fetch(rates);
    Spinner spinner;
    RunLive([&] { return RateScreen("Show Stats ", rates, spinner.Next()); },
            [&]
            {
                // A refetch never ends the screen; only the question can.
                fetch(rates);
                return true;
            },
            AskQuit);
}

} // namespace

// Live counters for one typed interface name. GetCnt may return several records for it; index
// picks one and 'n' steps through them.
void gui_GetCnt()
{
    RunScreen("Show Counters\n\n",
              []
              {
                  termdeck::OpenConnection();
                  ZarnIpInterfaces interfaces(QorSwitchApi::Cli::thriftCli);
                  std::cout << "Get Counter for Interface: " << std::flush;
                  std::string name;
                  // End of input returns true, not false, so EntryEnd still runs.
                  if (!gui_readStr(name))
                  {
                      return true;
                  }
                  std::cout << "SendCmd GetAllInfo\n" << std::flush;
                  std::vector<EthCnt_t> records;
                  // index survives refetches, so the chosen record stays shown while the list
                  // keeps its length.
                  std::size_t index = 0;
                  EthCnt_t shown;
                  // Takes the record at the index; an empty list ends the screen, and
                  // a shorter one starts again from its first record.
                  auto const fetch = [&]
                  {
                      records.clear();
                      interfaces.GetCnt(records, name);
                      if (records.empty())
                      {
                          std::cout << "IfName " << name << " has no counters\n";
                          return false;
                      }
                      // For example, index 2 followed by a refetch of two records wraps to 0.
                      if (index >= records.size())
                      {
                          index = 0;
                      }
                      // Copied so the draw lambda never reads records, which the next fetch
                      // clears.
                      shown = records[index];
                      return true;
                  };
                  // If the first fetch finds nothing, the message is printed and the screen ends
                  // through the normal closing.
                  if (!fetch())
                  {
                      return true;
                  }
                  Spinner spinner;
                  RunLive([&] { return CounterScreen(shown, spinner.Next()); }, fetch,
                          [&]
                          {
                              // The 'n' choice is offered only when there is more than one record.
                              std::cout << "\nQuit (y)" << (records.size() > 1 ? " / Next Eth (n)? " : "?")
                                        << std::flush;
                              int const key = gui_readKey();
                              if (key == 'n' && records.size() > 1)
                              {
                                  // index moves now, but shown changes only at the next fetch, one
                                  // stale redraw later; with 3 records, index 2 wraps to 0.
                                  index = (index + 1) % records.size();
                              }
                              // Any other key, 'n' included, resumes the loop.
                              return Leaves(key);
                          });
                  return true;
              });
}

void gui_GetAllStats()
{
    RunScreen("Show Stats\n\n",
              []
              {
                  ZarnIpInterfaces interfaces(QorSwitchApi::Cli::thriftCli);
                  std::cout << "SendCmd GetStats\n" << std::flush;
                  // The connection opened here serves GetIfList; each later fetch in
                  // RunStatsScreen opens and closes its own.
                  termdeck::OpenConnection();
                  ZarnIpInterfaces::Names names;
                  interfaces.GetIfList(names);
                  RunStatsScreen(interfaces, names);
                  return true;
              });
}

void gui_GetStats()
{
    RunScreen("Show Stats\n\n",
              []
              {
                  ZarnIpInterfaces interfaces(QorSwitchApi::Cli::thriftCli);
                  ZarnIpInterfaces::Names names;
                  if (!gui_range(names))
                  {
                      // A refused range returns false, so RunScreen closes the connection and
                      // skips the closing text.
                      return false;
                  }
                  // No connection is opened here; RunStatsScreen's fetch opens one each time.
                  std::cout << "SendCmd GetStats\n" << std::flush;
                  RunStatsScreen(interfaces, names);
                  return true;
              });
}

void gui_GetStat()
{
    RunScreen("Show Stat\n\n",
              []
              {
                  // Opened once before the prompt and used by every fetch of this screen, unlike
                  // RunStatsScreen.
                  termdeck::OpenConnection();
                  ZarnIpInterfaces interfaces(QorSwitchApi::Cli::thriftCli);
                  std::cout << "Get Stat for Interface: " << std::flush;
                  std::string name;
                  if (!gui_readStr(name))
                  {
                      return true;
                  }
                  std::cout << "SendCmd GetStat\n" << std::flush;
                  std::vector<EthStat_t> rates;
                  // Always returns true, so only the question ends this loop.
                  auto const fetch = [&]
                  {
                      std::vector<EthStat_t> fetched;
                      interfaces.GetStats(fetched, name);
                      rates.swap(fetched);
                      return true;
                  };
                  // The first fetch runs before the loop; a throw reaches RunScreen's handler.
                  fetch();
                  Spinner spinner;
                  RunLive([&] { return RateScreen("Show Stat ", rates, spinner.Next()); }, fetch, AskQuit);
                  return true;
              });
}

QOR_TERMDECK_MENU_ROW(Show, 'c', gui_GetAllStats);
