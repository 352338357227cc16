#pragma once

#include <poll.h>
#include <sys/types.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// A failed system call, with errno's text.
std::runtime_error SystemError(std::string const& what);
// Polls the one descriptor for at most the bound; true once it is ready.
bool WaitFor(pollfd& wait, std::chrono::milliseconds bound);

// A descriptor that is closed with its object; it moves, never copies.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(Descriptor const&) = delete;
    Descriptor& operator=(Descriptor const&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd = -1;
};

// How a program of the job is started.
struct Launch
{
    std::vector<std::string> arguments;   // the first is the program's path
    std::vector<std::string> environment; // NAME=VALUE over the supervisor's own
    int standardInput = -1;               // -1: /dev/null
    int standardOutput = -1;
    int standardError = -1;
    int keptDescriptor = -1; // stays open in the program (the run folder's lock)
};

// A child of the supervisor, known by a pidfd: it is signalled and reaped
// through that, so a signal never reaches a process that took its id later.
// Each child leads a session and so a process group of its own, with no
// controlling terminal (a terminal's signals reach only the supervisor), and
// gets SIGKILL when the supervisor ends.
class Process
{
public:
    // How long a start may take to reach its exec, and an end to follow its SIGKILL.
    static constexpr std::chrono::seconds StartBound{10};
    static constexpr std::chrono::seconds EndBound{5};

    Process() = default;
    // Starts the program, waiting up to the bound for it to reach its exec;
    // a program that cannot be run ends at once with exit code 127, and why
    // is written to its standard error.
    static Process Start(Launch const& launch, std::chrono::milliseconds bound);
    // A child forked by the caller.
    static Process Adopt(pid_t child);
    // SIGKILL to one that still runs, without waiting (End waits).
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(Process const&) = delete;
    Process& operator=(Process const&) = delete;

    bool Running() const { return m_pidfd >= 0 && !m_reaped; }
    pid_t Pid() const { return m_pid; }
    // Readable once the program has ended.
    int Descriptor() const { return m_pidfd; }
    // Collects the program once it has ended; false while it runs.
    bool Reap();
    int Status() const { return m_status; }
    void Signal(int signal) const;
    // SIGKILL to the program's whole process group (it leads one).
    void KillGroup() const;
    // Kills and collects a program that still runs, waiting up to the bound.
    void End(std::chrono::milliseconds bound);

private:
    pid_t m_pid = -1;
    int m_pidfd = -1;
    bool m_reaped = false;
    int m_status = 0;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
