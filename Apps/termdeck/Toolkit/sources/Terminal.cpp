#include "Terminal.h"

#include <csignal>
#include <cstdio>
#include <iostream>

#include <poll.h>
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
} // namespace

int getch_(bool echo)
{
    std::cout.flush();
    const bool isTerminal = switchMode(echo);
    if (isTerminal)
        ::tcflush(STDIN_FILENO, TCIFLUSH);
    const int key = std::cin.get();
    if (isTerminal)
        restore();
    return key == std::char_traits<char>::eof() ? EOF : key;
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
