/*
 * Reads board, temperature, fan, voltage and cage data from the hardware monitoring service and
 * prints it as text blocks. gui_ShowHwInfo queries the service section by section, and each result
 * is formatted by its own text builder and flushed before the next query. The cage view instead
 * places its text with cursor-position escape sequences built by At, laying the cages out in two
 * columns. The small helpers Zeros, Blanks, Celsius and Volts give the widths and units that the
 * builders share.
 */
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Gui.h"
#include "HardwareTypes_types.h"
#include "Menus/MenuTable.h"
#include "QorSwitchApi/Cli/LogHook.h"
#include "QorSwitchApi/Cli/ZarnIpHwMonitoring.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using namespace QorSwitchApi;
using QorSwitchApi::Cli::ZarnIpHwMonitoring;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace
{

// The literal is split so that C is not read as part of the preceding hex escape, which would
// otherwise continue into it.
constexpr char Degrees[] = "\xc2\xb0"
                           "C";

// A number right-aligned in at least width characters, zeros on the left
// (before a sign as well).
std::string Zeros(std::int64_t value, int width)
{
    std::ostringstream text;
    // Zeros(7, 3) gives 007 and Zeros(-5, 3) gives 0-5.
    text << std::right << std::dec << std::setfill('0') << std::setw(width) << value;
    return text.str();
}

// A text right-aligned in at least width characters, blanks on the left.
std::string Blanks(std::string const& value, int width)
{
    std::ostringstream text;
    text << std::right << std::setfill(' ') << std::setw(width) << gui_visible(value);
    return text.str();
}

// Thousandths of a degree to whole degrees, truncated toward zero.
std::int32_t Celsius(std::int32_t milli)
{
    // Integer division: 23999 gives 23 and -1500 gives -1.
    return milli / 1000;
}

// Millivolts as volts in the default floating format.
std::string Volts(std::int32_t milli)
{
    std::ostringstream text;
    // 3300 prints as 3.3 and 12000 as 12; six significant digits keep 1234 as 1.234.
    text << std::defaultfloat << std::setprecision(6) << milli / 1000.0;
    return text.str();
}

std::string BoardText(HwInfo_t const& info)
{
    std::ostringstream text;
    // Only BoardSN is zero-padded to three digits; the other fields are streamed as they are.
    text << "Board SN:    " << Zeros(info.BoardSN, 3) << "\n"
         << "Board Type:  " << info.BoardType << "\n"
         << "Unique WWN:  " << info.UniqueWWN << "\n"
         << "AppType:     " << info.ApplicationType << "\n"
         << "Flags:       " << info.Flags << "\n"
         << "Description: " << gui_visible(info.Description) << "\n";
    return text.str();
}

std::string CageTemperaturesText(std::vector<std::int32_t> const& temperatures)
{
    std::ostringstream text;
    text << "\nCage Temperature\n----------------\n";
    for (std::size_t index = 0; index < temperatures.size(); ++index)
    {
        // Cages are numbered from 01 and a line break follows every fifth, so 12 cages give two
        // full lines and a third line of two entries.
        text << Zeros(static_cast<std::int64_t>(index + 1), 2) << ": " << Zeros(Celsius(temperatures[index]), 3)
             << Degrees << "    ";
        if ((index + 1) % 5 == 0)
        {
            text << "\n";
        }
    }
    return text.str();
}

std::string SystemTemperaturesText(SystemTemperatures_t const& t)
{
    std::ostringstream text;
    text << "\nSystem Temperature\n------------------\n";
    // Five sensors in a fixed order, labelled S1 to S5 and printed without padding.
    std::int32_t const sensors[] = {t.S1, t.S2, t.S3, t.S4, t.S5};
    for (std::size_t index = 0; index < 5; ++index)
    {
        text << "S" << index + 1 << ": " << Celsius(sensors[index]) << Degrees << "    ";
    }
    text << "\n\n";
    // Each call writes one line with two readings, each padded to two digits, into the shared
    // stream.
    auto line = [&](char const* left, std::int32_t leftValue, char const* right, std::int32_t rightValue)
    {
        text << left << Zeros(Celsius(leftValue), 2) << Degrees << right << Zeros(Celsius(rightValue), 2) << Degrees
             << "\n";
    };
    line("Avg ....... ", t.Avg, "     LM75 AIR... ", t.LM75_AIR);
    line("Hottest.... ", t.Hottest, "     LM75 SFP... ", t.LM75_SFP);
    line("CPU........ ", t.CPU, "     LM75 QSFP.. ", t.LM75_QSFP);
    return text.str();
}

// The first two fans; one that the list lacks shows as "-".
std::string FanSpeedText(std::vector<std::int32_t> const& speeds)
{
    std::ostringstream text;
    text << "\nFan Speed\n---------\n";
    char const* const labels[] = {"1-2 ", "3-4 "};
    for (std::size_t index = 0; index < 2; ++index)
    {
        // A list of one speed prints the second line as '3-4 - tr/min'; entries past the second
        // are ignored.
        text << labels[index] << (index < speeds.size() ? Zeros(speeds[index], 3) : "-") << " tr/min\n";
    }
    return text.str();
}

std::string VoltagesText(Voltages_t const& v)
{
    struct Row
    {
        char const* label;
        std::int32_t milli;
    };
    // Eight rails printed in this order, each label padded with dots so the values line up.
    Row const rows[] = {{"1.1V AVDD... ", v._1_1V_AVDD}, {"1.1V  VDD... ", v._1_1V_VDD}, {"1.8V........ ", v._1_8V},
                        {"3.3V........ ", v._3_3V},      {"3.3V S...... ", v._3_3V_S},   {"3.3V ARM.... ", v._3_3V_ARM},
                        {"5V.......... ", v._5V},        {"12V......... ", v._12V}};
    std::ostringstream text;
    text << "\nPSUVoltage\n----------\n";
    for (auto const& row : rows)
    {
        text << row.label << Volts(row.milli) << "V\n";
    }
    text << "\n";
    return text.str();
}

std::string At(int row, int column)
{
    // The standard terminal cursor-position sequence, ESC [ row ; column H.
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// The two lines of a present cage, starting at the given column.
std::string CageDetails(CageInfo_t const& cage, int row, int column)
{
    std::ostringstream type;
    type << cage.Type;
    // PN and Type go on row - 1, and SN and Vendor on row; PN and SN are right-aligned in 16
    // characters.
    return At(row - 1, column) + "  PN: " + Blanks(cage.PN, 16) + "     Type:   " + type.str() + At(row, column) +
           "  SN: " + Blanks(cage.SN, 16) + "     Vendor: " + gui_visible(cage.Vendor);
}

// Cages in pairs, three screen rows per pair from row 4; an odd last cage
// leaves the right column blank.
std::string CageTableText(std::vector<CageInfo_t> const& cages)
{
    constexpr int LeftColumn = 0;
    constexpr int RightColumn = 60;
    std::string text;
    for (std::size_t left = 0; left < cages.size(); left += 2)
    {
        // row is the pair's bottom line: pair 0 uses rows 4 to 6 and pair 1 rows 7 to 9, so with
        // five cages the fifth sits alone at rows 10 to 12.
        int const row = 6 + 3 * static_cast<int>(left / 2);
        // right is null when the list has an odd length, which skips every right-column step.
        CageInfo_t const* const right = left + 1 < cages.size() ? &cages[left + 1] : nullptr;
        text += At(row - 2, LeftColumn) + "Cage " + std::to_string(static_cast<int>(cages[left].Number));
        if (right)
        {
            text += At(row - 2, RightColumn) + "Cage " + std::to_string(static_cast<int>(right->Number));
        }
        text += "\n";
        // An absent cage gets a note on its middle row, two columns in; a present one gets its two
        // detail lines instead.
        if (!cages[left].Present)
        {
            text += At(row - 1, LeftColumn + 2) + "Not pluged";
        }
        if (right && !right->Present)
        {
            text += At(row - 1, RightColumn + 2) + "Not pluged";
        }
        if (cages[left].Present)
        {
            text += CageDetails(cages[left], row, LeftColumn);
        }
        if (right && right->Present)
        {
            text += CageDetails(*right, row, RightColumn);
        }
    }
    // The trailing newline ends the output after the last cursor move.
    return text + "\n";
}

} // namespace

void gui_ShowHwInfo()
{
    RunEntry<ZarnIpHwMonitoring>({"Show HwInfo\n===========\n\n", "", "", "Done.\n"},
                                 [](ZarnIpHwMonitoring& hw)
                                 {
                                     HwInfo_t info;
                                     hw.BoardInfo(info);
                                     // Each section is flushed before the next service call, so
                                     // earlier sections already show while later ones are read.
                                     std::cout << BoardText(info) << std::flush;
                                     std::string picVersion;
                                     hw.PicVersion(picVersion);
                                     std::cout << "Pic Version: " << gui_visible(picVersion) << "\n\n" << std::flush;
                                     std::vector<std::int32_t> cageTemperatures;
                                     hw.CageTemperatures(cageTemperatures);
                                     std::cout << CageTemperaturesText(cageTemperatures) << std::flush;
                                     SystemTemperatures_t systemTemperatures;
                                     hw.SystemTemperatures(systemTemperatures);
                                     std::cout << SystemTemperaturesText(systemTemperatures) << std::flush;
                                     std::vector<std::int32_t> fans;
                                     hw.FanSpeed(fans);
                                     std::cout << FanSpeedText(fans) << std::flush;
                                     Voltages_t voltages;
                                     hw.PSUVoltage(voltages);
                                     std::cout << VoltagesText(voltages) << std::flush;
                                 });
}

void gui_ShowCageStatus()
{
    // Called on each visit, before the entry prints its cursor-positioned table.
    console::console_init();
    RunEntry<ZarnIpHwMonitoring>({"Show Cage Status\n================\n\n", "", "", "Done.\n"},
                                 [](ZarnIpHwMonitoring& hw)
                                 {
                                     std::vector<CageInfo_t> cages;
                                     hw.CageStatus(cages);
                                     std::cout << CageTableText(cages) << std::flush;
                                 });
}

void HwMonitoringMenu()
{
    termdeck::ShowMenu("Zarn UBO - HwMoniotring", "Esc",
                       {{'1', "Show HwInfo", gui_ShowHwInfo}, {'2', "Show CageStatus", gui_ShowCageStatus}});
}

// Both views are also offered in the Show rows under 'h' and 's'.
QOR_TERMDECK_MENU_ROW(Show, 'h', gui_ShowHwInfo);
QOR_TERMDECK_MENU_ROW(Show, 's', gui_ShowCageStatus);
