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
    if (!std::cin.eof() || std::cin.rdbuf() != StandardInput || ::isatty(STDIN_FILENO) != 1)
        return false;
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
    const long long parsed = std::strtoll(word.c_str(), &end, 10);
    if (end == word.c_str())
    {
        number = 0;
        return NumberRead::Number;
    }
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
    endedByCtrlD();
    std::cin.clear();
}
} // namespace GuiInput

using namespace GuiInput;

void gui_clear()
{
    std::cout << "\x1b[2J\x1b[1;1H";
}

int gui_readKey()
{
    return getch();
}

bool gui_readStr(std::string& word)
{
    const bool read = readWord(word);
    if (read)
        discardLine();
    return read;
}

int gui_readInt()
{
    long long number = 0;
    const NumberRead result = readNumber(number);
    if (result == NumberRead::End)
        return 0;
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
    if (::inet_pton(AF_INET, word.c_str(), &converted) != 1)
        return false;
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
    address = word;
    return true;
}

void gui_printIpV4(uint32_t address)
{
    in_addr value{};
    value.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &value, text, sizeof text) != nullptr)
        std::cout << text;
}

void gui_printRangeNSP(const std::string& prefix, int begin, int end, int step)
{
    if (end < begin || end > 30 || step < 1)
        return;
    long long stride = step;
    for (long long n = begin; n <= end; n += stride)
    {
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
    for (const std::string& name : names)
        std::cout << name << " ";
}
