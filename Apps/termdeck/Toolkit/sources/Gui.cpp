/*
 * Reads operator input from standard input and formats switch data for the console screens. The
 * GuiInput functions do the token work: readWord takes one whitespace-delimited word, readNumber
 * turns it into a value checked against int bounds, and discardLine drops the rest of the typed
 * line. Each line reader here calls readWord or readNumber and then discardLine, so leftover words
 * never answer the next prompt. A Ctrl-D at the terminal becomes GuiGiveUp through endedByCtrlD,
 * while a real end of input makes the readers return false. The printers pass switch text through
 * gui_visible and expand port ranges.
 */
#include "Gui.h"

#include "GuiInput.h"
#include "Terminal.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>

namespace
{
// The stream of the process's standard input (a test may read another one).
std::streambuf* const StandardInput = std::cin.rdbuf();

// Ctrl-D ends a line read at the terminal but not the terminal, which is
// still one afterwards; a closed pipe or a terminal that is gone is not.
// Clears the end-of-input state it finds, so that the console goes on.
bool endedByCtrlD()
{
    // All three must hold: the stream hit end of file, std::cin still reads the process's own
    // standard input, and that input is a terminal.
    if (!std::cin.eof() || std::cin.rdbuf() != StandardInput || ::isatty(STDIN_FILENO) != 1)
        return false;
    // Both the C++ stream state and the C stdin end-of-file flag are reset, so the next read on
    // either waits for typing again instead of failing at once.
    std::cin.clear();
    std::clearerr(stdin);
    return true;
}
} // namespace

namespace GuiInput
{
bool readWord(std::string& word)
{
    std::string read;
    // The word is read into a local, so on failure the caller's word keeps its old value.
    if (!(std::cin >> read))
    {
        if (endedByCtrlD())
            throw GuiGiveUp{};
        return false;
    }
    word = read;
    return true;
}

NumberRead readNumber(long long& number)
{
    std::string word;
    if (!readWord(word))
        return NumberRead::End;
    errno = 0;
    char* end = nullptr;
    // strtoll stops at the first non-digit, so "12abc" gives 12 and the trailing text is ignored.
    const long long parsed = std::strtoll(word.c_str(), &end, 10);
    // No digit at all, as in "abc", is not an error: it reads as the number 0.
    if (end == word.c_str())
    {
        number = 0;
        return NumberRead::Number;
    }
    // The range is int's, although the value is long long: "3000000000" is above INT_MAX and gives
    // TooBig, leaving number unchanged.
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return NumberRead::TooBig;
    number = parsed;
    return NumberRead::Number;
}

void discardLine()
{
    // A line that Ctrl-D ended has no line break left to wait for.
    if (!std::cin.eof())
    {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Resets the end-of-file state when a Ctrl-D at the terminal ended the line; any other end of
    // input stays in place for the next read to see.
    endedByCtrlD();
    std::cin.clear();
}
} // namespace GuiInput

using namespace GuiInput;

void gui_clear()
{
    // ANSI escapes: erase the whole display, then move the cursor to row 1, column 1.
    std::cout << "\x1b[2J\x1b[1;1H";
}

int gui_readKey()
{
    return getch();
}

namespace
{
// Length of the well-formed UTF-8 character at text[at], or 0.
size_t utf8Length(const std::string& text, size_t at)
{
    // A read past the end gives 0, which fails every continuation range, so a character cut off at
    // the end of the text has length 0.
    const auto byte = [&](size_t index) { return index < text.size() ? static_cast<unsigned char>(text[index]) : 0u; };
    const unsigned lead = byte(at);
    size_t length = 0;
    // Continuation bytes are 0x80 to 0xBF; only the first one is narrowed for the leads E0, ED, F0
    // and F4. For example E0 80 80 fails because 0x80 is below 0xA0.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // Leads C0, C1, F5 to FF and stray continuation bytes match no branch and keep length 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;   // no overlong form
        high = lead == 0xED ? 0x9F : high; // no surrogate
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high; // nothing above U+10FFFF
    }
    for (size_t index = 1; index < length; ++index)
    {
        const unsigned next = byte(at + index);
        if (next < low || next > high)
            return 0;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}
} // namespace

std::string gui_visible(const std::string& text, bool keepLineBreaks)
{
    std::string shown;
    shown.reserve(text.size());
    const auto escape = [&shown](char byte)
    {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(byte));
        shown += hex;
    };
    for (size_t at = 0; at < text.size();)
    {
        const auto byte = static_cast<unsigned char>(text[at]);
        // A length of 0 means the bytes at this point are not well-formed UTF-8.
        size_t length = byte < 0x80 ? 1 : utf8Length(text, at);
        // When byte is 0xC2 and length is nonzero, length is 2, so text[at + 1] is in range.
        const bool control = byte < 0x80
                                 ? (byte < 0x20 || byte == 0x7F) && !(byte == '\n' && keepLineBreaks)
                                 // C1 is U+0080 to U+009F: C2 80 to C2 9F.
                                 : length == 0 || (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0);
        if (!control)
        {
            shown.append(text, at, length);
            at += length;
            continue;
        }
        // A malformed sequence escapes only its first byte and the scan restarts at the next one;
        // for example "\x1b[2J" comes out as the six bytes \x1b followed by "[2J".
        length = length == 0 ? 1 : length;
        for (size_t index = 0; index < length; ++index)
            escape(text[at + index]);
        at += length;
    }
    return shown;
}

bool gui_readStr(std::string& word)
{
    // At end of input nothing was read, so no line is dropped.
    const bool read = readWord(word);
    if (read)
        discardLine();
    return read;
}

int gui_readInt()
{
    long long number = 0;
    const NumberRead result = readNumber(number);
    // End of input reads as 0, the same as a word that is not a number.
    if (result == NumberRead::End)
        return 0;
    // The line is dropped before the throw, so the rest of a rejected line cannot feed the menu
    // that redraws.
    discardLine();
    if (result == NumberRead::TooBig)
        throw GuiGiveUp{"Bad value, out of range (" + std::to_string(INT_MIN) + "-" + std::to_string(INT_MAX) + ")"};
    return static_cast<int>(number);
}

bool gui_readInt(int& value, int min, int max)
{
    long long number = 0;
    const NumberRead result = readNumber(number);
    if (result == NumberRead::End)
        return false;
    discardLine();
    // A TooBig answer, a value out of [min, max] or end of input leaves value unchanged.
    if (result != NumberRead::Number || number < min || number > max)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool gui_loopReadInt(int& value, int min, int max, const std::string& text)
{
    for (;;)
    {
        std::cout << text << " (" << min << "-" << max << "): " << std::flush;
        long long number = 0;
        const NumberRead result = readNumber(number);
        if (result == NumberRead::End)
            return false;
        discardLine();
        if (result == NumberRead::Number && number >= min && number <= max)
        {
            value = static_cast<int>(number);
            return true;
        }
        std::cout << "Bad value, continue (y/n)? " << std::flush;
        // Any key but 'y' ends the loop with false; 'y' repeats the prompt.
        if (getch() != 'y')
            return false;
    }
}

bool gui_readIpV4(uint32_t& address)
{
    std::string word;
    if (!readWord(word))
        return false;
    discardLine();
    in_addr converted{};
    // inet_pton accepts only dotted-decimal IPv4 and returns 1 on success.
    if (::inet_pton(AF_INET, word.c_str(), &converted) != 1)
        return false;
    // s_addr holds the address as inet_pton stored it, in network byte order.
    address = converted.s_addr;
    return true;
}

bool gui_readIpV4(std::string& address)
{
    std::string word;
    if (!readWord(word))
        return false;
    discardLine();
    in_addr converted{};
    if (::inet_pton(AF_INET, word.c_str(), &converted) != 1)
        return false;
    // The typed text is kept as it was written; the conversion only validates it.
    address = word;
    return true;
}

void gui_printIpV4(uint32_t address)
{
    in_addr value{};
    value.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    // Nothing is printed when the conversion fails.
    if (::inet_ntop(AF_INET, &value, text, sizeof text) != nullptr)
        std::cout << text;
}

void gui_printRangeNSP(const std::string& prefix, int begin, int end, int step)
{
    // An end above 30, an end before begin or a step below 1 prints nothing.
    if (end < begin || end > 30 || step < 1)
        return;
    long long stride = step;
    for (long long n = begin; n <= end; n += stride)
    {
        // Once a port above 24 is reached, the stride drops to 1. Example: begin 20, end 28, step
        // 3 prints 20/1 23/1 26/1 27/1 28/1.
        if (n > 24)
            stride = 1;
        std::cout << prefix << n << "/1  ";
    }
}

void gui_printRange(const std::string& prefix, int begin, int end, int step)
{
    if (end < begin || end > 30 || step < 1)
        return;
    for (long long n = begin; n <= end;)
    {
        // Ports below 25 get one entry each, stepping by step; from 25 on every port gets
        // sub-indices 1 to 4 by step and the port advances by 1. Example: begin 23, end 26, step 2
        // prints 23/1 25/1 25/3 26/1 26/3.
        if (n < 25)
        {
            std::cout << prefix << n << "/1  ";
            n += step;
            continue;
        }
        for (long long k = 1; k < 5; k += step)
            std::cout << prefix << n << "/" << k << "  ";
        n += 1;
    }
}

void gui_printIfList(const std::vector<std::string>& names)
{
    // Each name is passed through gui_visible so that switch-supplied names cannot send terminal
    // controls.
    for (const std::string& name : names)
        std::cout << gui_visible(name) << " ";
}
