#pragma once

#include "Support/ChildProcess.h"

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Qor::Tests
{
// Runs a program on a pseudo-terminal: wait for text on its screen, then type.
class PtyProcess
{
public:
    explicit PtyProcess(const std::vector<std::string>& arguments);
    ~PtyProcess();
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;

    // Waits until text appears in the output after the mark; the mark then
    // moves past it. False on time-out or when the program ended first.
    bool waitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Types the keys after a short pause (see the .cpp).
    void send(const std::string& keys);
    // Everything read so far, and what came after the last matched text.
    const std::string& output() const { return everything; }
    std::string sinceMark() const { return everything.substr(mark); }
    // Output since the mark, read until the program is quiet for 'quiet'.
    std::string settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(300));
    void setMark() { mark = everything.size(); }

    // Waits for the exit; the exit status, or -1 (time-out, then killed), or 128 + signal.
    int wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void signal(int number);
    pid_t pid() const { return child->Pid(); }

private:
    bool pump(std::chrono::milliseconds timeout);

    int master = -1;
    std::unique_ptr<QorTest::ChildProcess> child;
    int status = -1;
    bool ended = false;
    // The last keys sent were a lone Esc (see send).
    bool loneEsc = false;
    std::string everything;
    size_t mark = 0;
};

// The screen's clear-and-home sequence.
inline const std::string ClearScreen = "\x1b[2J\x1b[1;1H";

// A text as the terminal shows it: it turns "\n" into "\r\n".
inline std::string TerminalText(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
} // namespace Qor::Tests
