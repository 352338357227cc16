/*
 * Starts the job's programs and tracks each one through a pidfd. Start merges the launch's
 * environment overrides over the supervisor's own and fills a ChildPlan. It forks a child that
 * takes a session of its own and execs, then waits, up to a bound, on a close-on-exec report pipe.
 * Process owns the pidfd. Signal, KillGroup and Reap act only while it is Running. The destructor
 * and move assignment SIGKILL a child that still runs, and End pairs both kills with a bounded
 * wait and a reap. Descriptor and WaitFor are small helpers that own a descriptor and bound a
 * poll.
 */
#include "Qor/StandIns/MainJob/Process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Qor/SystemTools/ChildLaunch.h"

#ifndef P_PIDFD
// Defined here for headers that lack the waitid id type that names a process by its pidfd.
#define P_PIDFD 3
#endif

extern char** environ;

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

// Copies environ, drops each variable whose name an override sets, then appends the overrides, so
// each override's value appears once and wins. The name keeps its '=', so "PATH=" does not match
// "PATHX=1". A variable with no '=' gives npos + 1 = 0, an empty name that every override matches,
// so it is dropped whenever there is any override.
std::vector<std::string> Environment(std::vector<std::string> const& overrides)
{
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry)
    {
        std::string const variable = *entry;
        std::string const name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (auto const& change : overrides)
            replaced = replaced || change.compare(0, name.size(), name) == 0;
        if (!replaced)
            environment.push_back(variable);
    }
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    return environment;
}

} // namespace

// The time left is recomputed from a fixed deadline, so a poll cut short by a signal (EINTR)
// resumes with what remains, not the whole bound. A negative remainder becomes 0, a check that
// does not block. A timeout or any other poll error gives false.
bool WaitFor(pollfd& wait, std::chrono::milliseconds bound)
{
    auto const until = std::chrono::steady_clock::now() + bound;
    for (;;)
    {
        auto const left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        int const ready = ::poll(&wait, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The self-move check keeps a descriptor from being closed while it is still held.
Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

std::runtime_error SystemError(std::string const& what)
{
    return std::runtime_error(what + ": " + std::strerror(errno));
}

Process Process::Start(Launch const& launch, std::chrono::milliseconds bound)
{
    Process process;
    using SystemTools::Detail::ChildPlan;
    // at(0) throws on an empty argument list before any pipe is made or any process is forked.
    ChildPlan plan(launch.arguments.at(0), launch.arguments);
    std::vector<std::string> variables = Environment(launch.environment);
    // The pointers point into variables, which must stay alive and unchanged until the fork. The
    // trailing null ends the array, as exec expects.
    std::vector<char*> environment;
    for (auto& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    plan.environment = environment.data();
    plan.standardOutput = launch.standardOutput;
    plan.standardError = launch.standardError;
    plan.keptDescriptor = launch.keptDescriptor;
    plan.parentDeathSignal = SIGKILL;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw SystemError("pipe");
    plan.reportDescriptor = report[1];
    // A program reads nothing unless it is given an input.
    int const nothing = launch.standardInput < 0 ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
    plan.standardInput = launch.standardInput < 0 ? nothing : launch.standardInput;
    pid_t const pid = ::fork();
    if (pid == 0)
    {
        // A session of its own: no controlling terminal, so nothing of the
        // job can open the user's terminal or push input into it.
        ::setsid();
        SystemTools::Detail::ExecChild(plan);
    }
    ::close(report[1]);
    if (nothing >= 0)
        ::close(nothing);
    if (pid < 0)
    {
        ::close(report[0]);
        throw SystemError("fork");
    }
    process.m_pid = pid;
    // The pid cannot name another process before this one reaps the child, so the pidfd opened
    // here refers to this child.
    process.m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    // The report pipe closes at the exec, or brings why it failed.
    int error = 0;
    ssize_t got = -1;
    pollfd reported{report[0], POLLIN, 0};
    // If the bound passes with neither an exec nor a report, got stays -1, nothing is printed and
    // the process is returned as it is.
    if (WaitFor(reported, bound))
        got = ::read(report[0], &error, sizeof error);
    ::close(report[0]);
    // Only a whole int counts as a report; end of file (0) means the exec happened. For example,
    // ENOENT for /x writes "cannot run /x: No such file or directory".
    if (got == sizeof error && launch.standardError >= 0)
    {
        std::string const line = "cannot run " + launch.arguments[0] + ": " + std::strerror(error) + "\n";
        ssize_t const written = ::write(launch.standardError, line.data(), line.size());
        (void)written;
    }
    // errno is saved across kill and waitpid, so the error shown is pidfd_open's. The child is
    // killed and reaped, so it does not stay behind unreaped.
    if (process.m_pidfd < 0)
    {
        int const saved = errno;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        errno = saved;
        throw SystemError("pidfd_open");
    }
    return process;
}

// If pidfd_open fails, the object being built has pidfd -1 and is not Running. Its destructor then
// sends no signal, and the child is left to the caller.
Process Process::Adopt(pid_t child)
{
    Process process;
    process.m_pid = child;
    process.m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (process.m_pidfd < 0)
        throw SystemError("pidfd_open");
    return process;
}

Process::~Process()
{
    Signal(SIGKILL);
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

// With pidfd -1, other is no longer Running, so its destructor and its Signal calls leave the
// moved child alone.
Process::Process(Process&& other) noexcept
    : m_pid(other.m_pid),
      m_pidfd(other.m_pidfd),
      m_reaped(other.m_reaped),
      m_status(other.m_status)
{
    other.m_pidfd = -1;
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other)
    {
        Signal(SIGKILL);
        if (m_pidfd >= 0)
            ::close(m_pidfd);
        m_pid = other.m_pid;
        m_pidfd = other.m_pidfd;
        m_reaped = other.m_reaped;
        m_status = other.m_status;
        other.m_pidfd = -1;
    }
    return *this;
}

// Returns false while the child runs and on a waitid error other than EINTR. info is zeroed first
// so that si_pid 0 can tell "still running" under WNOHANG.
bool Process::Reap()
{
    if (m_pidfd < 0 || m_reaped)
        return m_reaped;
    siginfo_t info{};
    while (::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(m_pidfd), &info, WEXITED | WNOHANG) != 0)
    {
        if (errno != EINTR)
            return false;
    }
    if (info.si_pid == 0)
        return false;
    // Exit code 3 is stored as 3 << 8 = 0x300. SIGKILL is stored as 9, plus 0x80 if a core was
    // dumped.
    m_reaped = true;
    // As waitpid gives it.
    if (info.si_code == CLD_EXITED)
        m_status = (info.si_status & 0xff) << 8;
    else
        m_status = (info.si_status & 0x7f) | (info.si_code == CLD_DUMPED ? 0x80 : 0);
    return true;
}

void Process::Signal(int signal) const
{
    if (Running())
        ::syscall(SYS_pidfd_send_signal, m_pidfd, signal, nullptr, 0);
}

// -m_pid names the process group the child leads after its setsid.
void Process::KillGroup() const
{
    // The group's id stays reserved while its leader is not collected.
    if (Running())
        ::kill(-m_pid, SIGKILL);
}

// Kills the program, then the rest of its group, then waits for the pidfd to turn readable. If the
// bound passes first, Reap finds the program still running and it stays Running.
void Process::End(std::chrono::milliseconds bound)
{
    if (!Running())
        return;
    Signal(SIGKILL);
    KillGroup();
    // A process stuck in the kernel may not end even so: it is left then.
    pollfd ended{m_pidfd, POLLIN, 0};
    WaitFor(ended, bound);
    Reap();
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
