#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QorSwitchApi
{
class IfIpConfig_t;
}

// Screen and operator-input helpers of every console screen. Reads come from
// standard input, one value per call, and drop the rest of the typed line.
// At end of input every reader gives up (false, value unchanged).

void gui_clear();
int gui_readKey();

bool gui_readStr(std::string& word);
// A number that is not one reads as 0; one that does not fit an int is refused (0).
int gui_readInt();
bool gui_readInt(int& value, int min, int max);
bool gui_loopReadInt(int& value, int min, int max, const std::string& text);
bool gui_readIpV4(std::string& address);
bool gui_readIpV4(uint32_t& address);
void gui_printIpV4(uint32_t address);

// Asks for prefix, begin, end and step, and replaces names by the expansion.
bool gui_range(std::vector<std::string>& names);
void gui_printRangeNSP(const std::string& prefix, int begin, int end, int step);
void gui_printRange(const std::string& prefix, int begin, int end, int step);
void gui_printIfList(const std::vector<std::string>& names);
// Repeats each prompt until the address is valid; false at end of input.
bool gui_readIpConfig(QorSwitchApi::IfIpConfig_t& config, bool withGateway);
