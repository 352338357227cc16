#include "Terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <poll.h>
#include <stdio_ext.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{
termios savedSettings{};
termios appliedSettings{};
volatile sig_atomic_t switched = 0;

extern "C" void restoreAndReraise(int signalNumber)
{
    if (switched != 0)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Hooks SIGINT/SIGTERM once, only where the program left the default action.
void installSignalRestore()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (int signalNumber : {SIGINT, SIGTERM})
    {
        struct sigaction current
        {
        };
        if (::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        {
            struct sigaction action
            {
            };
            action.sa_handler = restoreAndReraise;
            sigemptyset(&action.sa_mask);
            ::sigaction(signalNumber, &action, nullptr);
        }
    }
}

bool switchMode(bool echo)
{
    installSignalRestore();
    if (::tcgetattr(STDIN_FILENO, &savedSettings) != 0)
        return false;
    appliedSettings = savedSettings;
    appliedSettings.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    if (echo)
        appliedSettings.c_lflag |= ECHO;
    else
        appliedSettings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    switched = 1;
    return ::tcsetattr(STDIN_FILENO, TCSANOW, &appliedSettings) == 0;
}

void restore()
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    switched = 0;
}

constexpr int EscKey = 27;
// How long the rest of an escape sequence may take after its ESC; a lone
// ESC is the Esc key.
constexpr int SequenceWaitMs = 50;
// No byte came within the wait.
constexpr int NoByte = -2;

// One byte of the terminal, waiting at most waitMs (-1: for ever); EOF when
// the terminal is gone.
int readByte(int waitMs)
{
    for (;;)
    {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, waitMs);
        if (ready == 0)
            return NoByte;
        unsigned char byte = 0;
        const ssize_t got = ready > 0 ? ::read(STDIN_FILENO, &byte, 1) : -1;
        if (got == 1)
            return byte;
        if (got < 0 && errno == EINTR)
            continue;
        return EOF;
    }
}

// Drops the parameter and intermediate bytes of ESC [ and its final byte.
void skipControlSequence()
{
    int byte = 0;
    do
        byte = readByte(SequenceWaitMs);
    while (byte >= 0x20 && byte <= 0x3F);
}

// One key of the terminal; the escape sequences of arrow and function keys
// are read whole and ignored, so that no part of one counts as a key.
int readTerminalKey()
{
    for (;;)
    {
        const int key = readByte(-1);
        if (key != EscKey)
            return key;
        const int next = readByte(SequenceWaitMs);
        if (next == '[')
            skipControlSequence();
        else if (next == 'O')
            readByte(SequenceWaitMs);
        else
            return EscKey;
    }
}
} // namespace

int getch_(bool echo)
{
    std::cout.flush();
    if (!switchMode(echo))
    {
        // Not a terminal: keys come from the stream that the line reads share.
        const int key = std::cin.get();
        return key == std::char_traits<char>::eof() ? EOF : key;
    }
    // A terminal that can still be switched is still there: an end of input
    // seen before was a Ctrl-D at a line prompt, not the end of the console.
    std::cin.clear();
    std::clearerr(stdin);
    // Keys typed before the read started do not count, neither those still
    // in the terminal nor those already taken into the input buffer.
    ::tcflush(STDIN_FILENO, TCIFLUSH);
    ::__fpurge(stdin);
    const int key = readTerminalKey();
    restore();
    return key;
}

int getch()
{
    return getch_(false);
}

int getche()
{
    return getch_(true);
}

bool kbhit()
{
    const bool isTerminal = switchMode(false);
    int waiting = 0;
    ::ioctl(STDIN_FILENO, FIONREAD, &waiting);
    if (isTerminal)
        restore();
    if (waiting > 0 || std::cin.rdbuf()->in_avail() > 0)
        return true;
    // At end of input a key read returns at once, so report it as waiting.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) == 1 && (input.revents & (POLLIN | POLLHUP)) != 0;
}

void enable_raw_mode(bool echo)
{
    switchMode(echo);
}

void disable_raw_mode()
{
    termios current{};
    if (::tcgetattr(STDIN_FILENO, &current) != 0)
        return;
    current.c_lflag |= ICANON | ECHO;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &current);
    switched = 0;
}

void resetTermios()
{
    restore();
}
