/*
 * Runs a program on a pseudo-terminal and drives it the way a user at a screen would. Every read
 * goes through pump, which appends to `everything`. waitFor searches that text from `mark` and
 * moves the mark past each match, so sinceMark and settle give only what came after the last
 * matched prompt. send types keys with pauses the program needs between them. wait reaps the
 * child, turns its ending into a status and reads any output still left.
 */
#include "PtyProcess.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "ChildCommand.h"

namespace Qor::Tests
{
using Clock = std::chrono::steady_clock;

PtyProcess::PtyProcess(const std::vector<std::string>& arguments)
{
    // The program sees a 50-row, 132-column screen from its first output on.
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 132;
    child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child < 0)
        throw std::runtime_error("forkpty failed");
    if (child == 0)
    {
        // argv points into `copy`, which lives until execv replaces the process.
        std::vector<std::string> copy = QorTest::ChildCommand(arguments);
        std::vector<char*> argv;
        for (std::string& argument : copy)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::setenv("TERM", "dumb", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

PtyProcess::~PtyProcess()
{
    // A program never reaped by wait is killed and reaped here, so no child outlives the test.
    if (!ended && child > 0)
    {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    if (master >= 0)
        ::close(master);
}

bool PtyProcess::pump(std::chrono::milliseconds timeout)
{
    pollfd readable{master, POLLIN, 0};
    // A time-out or a poll error both count as no output.
    if (::poll(&readable, 1, static_cast<int>(timeout.count())) <= 0)
        return false;
    char chunk[4096];
    const ssize_t got = ::read(master, chunk, sizeof chunk);
    // End of file or a read error, as when the program has closed its side of the terminal, also
    // counts as no output.
    if (got <= 0)
        return false;
    everything.append(chunk, static_cast<size_t>(got));
    return true;
}

bool PtyProcess::waitFor(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;)
    {
        // The search starts at the mark, so text matched before is not matched again. With output
        // "ok> ok>" and text "ok>", the first call finds 0 and sets the mark to 3; the next finds
        // 4 and sets it to 7.
        const size_t found = everything.find(text, mark);
        if (found != std::string::npos)
        {
            mark = found + text.size();
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        if (!pump(left))
        {
            // When a read brought nothing, a zero-time poll that shows hang-up or error with no
            // data pending means the program has gone, so waiting longer is useless.
            pollfd hung{master, POLLIN, 0};
            if (::poll(&hung, 1, 0) == 1 && (hung.revents & (POLLHUP | POLLERR)) != 0 && !(hung.revents & POLLIN))
                return false;
        }
    }
}

std::string PtyProcess::settle(std::chrono::milliseconds quiet)
{
    // Reads until a whole `quiet` interval passes with nothing new.
    while (pump(quiet))
    {
    }
    return sinceMark();
}

void PtyProcess::send(const std::string& keys)
{
    // A key read discards what was typed before it started: give the program
    // time to get from its prompt into the read.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    // A lone Esc is told from an arrow key's sequence only after a short quiet
    // time; a key typed within it would be read as part of that sequence.
    if (loneEsc)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Set after the pauses, so it is the next send that waits out the Esc time.
    loneEsc = keys == "\x1b";
    size_t done = 0;
    while (done < keys.size())
    {
        // Writes in a loop, because a write may take only part of the keys; EINTR retries the same
        // write.
        const ssize_t written = ::write(master, keys.data() + done, keys.size() - done);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("write to the pseudo-terminal failed");
        }
        done += static_cast<size_t>(written);
    }
}

void PtyProcess::signal(int number)
{
    ::kill(child, number);
}

int PtyProcess::wait(std::chrono::milliseconds timeout)
{
    if (ended)
        return status;
    const auto deadline = Clock::now() + timeout;
    for (;;)
    {
        int raw = 0;
        const pid_t done = ::waitpid(child, &raw, WNOHANG);
        if (done == child)
        {
            ended = true;
            // A normal exit gives its code; a death by signal gives 128 plus the signal, so
            // SIGKILL (9) gives 137.
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            // Output written just before the exit is still in the terminal; a zero-time pump reads
            // it without waiting.
            while (pump(std::chrono::milliseconds(0)))
            {
            }
            return status;
        }
        // At the deadline the program is killed and reaped, and -1 marks the time-out.
        if (Clock::now() >= deadline)
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ended = true;
            status = -1;
            return status;
        }
        // Reading while waiting keeps the terminal from filling, since a program whose output is
        // not read may block on a write and never exit.
        pump(std::chrono::milliseconds(20));
    }
}
} // namespace Qor::Tests
