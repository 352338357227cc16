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

// Gives up the running entry: nothing is sent and the menu that ran it
// shows itself again, after printing the reason (if any) and waiting for a
// key. Thrown by every reader when Ctrl-D ends a line typed at the terminal
// (the terminal goes on; only a real end of input gives false), and by the
// plain gui_readInt for a number that does not fit an int. Not a
// std::exception, so that the entries' failure reports let it through.
struct GuiGiveUp
{
    std::string reason;
};

void gui_clear();
int gui_readKey();

// A text that a switch sent, as the screens print it: control characters
// (C0, DEL, C1) and bytes that are no UTF-8 become \xHH, so that the text can
// never move the cursor, clear the screen or retitle the terminal; printable
// UTF-8 stays as it is. With keepLineBreaks a multi-line text keeps its lines.
std::string gui_visible(const std::string& text, bool keepLineBreaks = false);

bool gui_readStr(std::string& word);
// A number that is not one reads as 0 (so does the end of input); one that
// does not fit an int gives the entry up with its reason.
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
