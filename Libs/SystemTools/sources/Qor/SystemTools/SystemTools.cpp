/*
 * Implements the static process and system helpers. Foreground commands go through ProcessRunner,
 * while background commands fork through ChildPlan and ExecChild directly. A background child is
 * watched with waitid and WNOWAIT, so a wait reports an exit, stop or continue without collecting
 * the child. The timed wait also takes SIGCHLD with sigtimedwait, which works because
 * ExecuteBackgroundCommand left SIGCHLD blocked in the calling thread. The rest reads system
 * information from sysinfo and /proc, restarts the machine, and adds or subtracts the timespec
 * values the timed wait uses.
 */
#include "Qor/SystemTools/SystemTools.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <sys/reboot.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Qor/SystemTools/ChildLaunch.h"

namespace Qor
{
namespace SystemTools
{

namespace
{

constexpr char const* Shell = "/bin/sh";
constexpr long NanosecondsPerSecond = 1000000000L;
// Longest single wait for SIGCHLD: another thread may take the signal that
// names our child, so the child is polled again at least this often.
constexpr long WaitSliceNanoseconds = 100L * 1000000L;

// si_status is sign-extended before widening, so a negative value keeps its sign in the 64-bit
// status.
std::uint64_t StatusValue(siginfo_t const& info)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(info.si_status));
}

// Polls (or waits for) a change of state of the child without reaping it.
// Returns 1 when it changed, 0 when not yet, -1 on failure.
int CheckChild(pid_t pid, bool block, siginfo_t& info)
{
    // WNOWAIT leaves the child waitable for a later call; WNOHANG is added only for the polling
    // form.
    int const options = WEXITED | WSTOPPED | WCONTINUED | WNOWAIT | (block ? 0 : WNOHANG);
    for (;;)
    {
        // Cleared each time because with WNOHANG and no change waitid succeeds and leaves si_pid
        // 0, which is how 0 is told apart from 1.
        std::memset(&info, 0, sizeof info);
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, options) == 0)
            return info.si_pid == 0 ? 0 : 1;
        if (errno != EINTR)
            return -1;
    }
}

} // namespace

bool SystemTools::ExecuteCommand(char const* command, std::ostream& output)
{
    return ExecuteCommand(command, output, false);
}

bool SystemTools::ExecuteCommand(char const* command, std::ostream& output, bool asRoot)
{
    if (!command)
    {
        errno = EINVAL;
        return false;
    }
    ProcessOptions options;
    options.mergeStandardError = false;
    options.asRoot = asRoot;
    // The shell gets the whole line as the single argument after -c.
    return ExecuteCommand(std::vector<std::string>{Shell, "-c", command}, output, options);
}

bool SystemTools::ExecuteCommand(std::vector<std::string> const& argv, std::ostream& output, ProcessOptions options)
{
    ProcessResult const result = ProcessRunner::Run(argv, options);
    // The errno left by Run is kept across the stream write, which may change it.
    int const error = errno;
    output.write(result.output.data(), static_cast<std::streamsize>(result.output.size()));
    errno = error;
    return result.Succeeded();
}

std::vector<std::string> SystemTools::SplitCommand(char const* command)
{
    std::vector<std::string> words;
    if (!command || !*command)
        return words;
    // Example: a "b c" d gives the words a, b c and d; the quotes are dropped and the blank inside
    // them is kept. A null or empty command gives no words.
    words.emplace_back();
    bool quoted = false;
    for (char const* c = command; *c; ++c)
    {
        if (*c == '"')
            quoted = !quoted;
        else if (*c == ' ' && !quoted)
            words.emplace_back();
        else
            words.back().push_back(*c);
    }
    return words;
}

pid_t SystemTools::ExecuteBackgroundCommand(char const* command, bool asRoot)
{
    return ExecuteBackgroundCommand(SplitCommand(command), asRoot);
}

pid_t SystemTools::ExecuteBackgroundCommand(char const* command)
{
    return ExecuteBackgroundCommand(command, false);
}

pid_t SystemTools::ExecuteBackgroundCommand(std::vector<std::string> const& words, bool asRoot)
{
    sigset_t childSignal;
    sigemptyset(&childSignal);
    // SIGCHLD is blocked before fork so that the timed wait can take it with sigtimedwait rather
    // than a handler.
    sigaddset(&childSignal, SIGCHLD);
    ::pthread_sigmask(SIG_BLOCK, &childSignal, nullptr);

    static char* const emptyEnvironment[] = {nullptr};
    // An empty word list still forks, with an empty program path.
    Detail::ChildPlan plan(words.empty() ? std::string() : words.front(), words);
    plan.environment = emptyEnvironment;
    plan.asRoot = asRoot;
    plan.preExecMessage = "just before execve\n";
    // A child whose start fails exits with status 1, which is what a waiter then sees.
    plan.failureExitCode = 1;

    pid_t const pid = ::fork();
    if (pid == 0)
        Detail::ExecChild(plan);
    // -1 when fork failed; the parent never reaches ExecChild.
    return pid < 0 ? -1 : pid;
}

bool SystemTools::WaitEndBackgroundCommand(pid_t pid, std::uint64_t& status)
{
    if (pid <= 0)
        return false;
    siginfo_t info;
    // This is a blocking waitid; success also requires si_pid to name this child.
    if (CheckChild(pid, true, info) != 1 || info.si_pid != pid)
        return false;
    status = StatusValue(info);
    return true;
}

bool SystemTools::WaitEndBackgroundCommand(pid_t pid, std::uint64_t timeoutMs, std::uint64_t& status)
{
    if (pid <= 0)
        return false;
    timespec start;
    if (::clock_gettime(CLOCK_MONOTONIC, &start) != 0)
        return false;
    // Example: 2500 ms gives 2 s and 500000000 ns, added to the monotonic start time.
    timespec const timeout{static_cast<time_t>(timeoutMs / 1000), static_cast<long>((timeoutMs % 1000) * 1000000)};
    timespec const deadline = AddTimesSpec(start, timeout);

    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    for (;;)
    {
        siginfo_t info;
        int const changed = CheckChild(pid, false, info);
        if (changed < 0)
            return false;
        if (changed == 1)
        {
            status = StatusValue(info);
            return true;
        }
        timespec now;
        if (::clock_gettime(CLOCK_MONOTONIC, &now) != 0)
            return false;
        timespec remaining;
        // False once the deadline is reached or passed; a negative difference also makes
        // SubTimesSpec return false.
        if (!SubTimesSpec(deadline, now, remaining) || (remaining.tv_sec == 0 && remaining.tv_nsec == 0))
            return false;
        timespec slice = remaining;
        // Sleeps at most 100 ms at a time, so the waitid check runs again even when another thread
        // took this child's SIGCHLD.
        if (slice.tv_sec > 0 || slice.tv_nsec > WaitSliceNanoseconds)
            slice = {0, WaitSliceNanoseconds};

        siginfo_t signalInfo;
        int taken;
        do
            taken = ::sigtimedwait(&childSignal, &signalInfo, &slice);
        while (taken < 0 && errno == EINTR);
        // The signal's own status is used when it names this child; signalInfo is read only when
        // SIGCHLD was actually taken.
        if (taken == SIGCHLD && signalInfo.si_pid == pid)
        {
            status = StatusValue(signalInfo);
            return true;
        }
        if (taken < 0 && errno != EAGAIN)
            return false;
        // The end of another child, or the slice ran out: look again.
    }
}

bool SystemTools::Reboot()
{
    // Raise the user id for the restart request only; a refused request gives
    // the process its ids back instead of leaving it running as root.
    uid_t realId, effectiveId, savedId;
    // The ids are saved first so they can be restored after a refused reboot; when getresuid fails
    // they are left as they are.
    bool const haveIds = ::getresuid(&realId, &effectiveId, &savedId) == 0;
    int const raised = ::setuid(0);
    (void)raised;
    ::sync();
    // sync runs first because RB_AUTOBOOT restarts without writing buffered data to disk; a
    // successful reboot does not return.
    bool const restarted = ::reboot(RB_AUTOBOOT) == 0;
    // The errno from reboot is kept across setresuid.
    int const error = errno;
    if (haveIds)
        ::setresuid(realId, effectiveId, savedId);
    errno = error;
    return restarted;
}

pid_t SystemTools::Reboot(std::int32_t delay)
{
    return Reboot(delay, DefaultRebootProgram);
}

pid_t SystemTools::Reboot(std::int32_t delay, std::string const& rebootProgram)
{
    ::sync();
    // Example: delay 30 starts rebootProgram -d 30 as root in the background, after buffered data
    // is written out.
    return ExecuteBackgroundCommand(std::vector<std::string>{rebootProgram, "-d", std::to_string(delay)}, true);
}

std::uint64_t SystemTools::GetRamTotalSize()
{
    struct sysinfo information;
    // totalram is counted in units of mem_unit and is returned as is.
    if (::sysinfo(&information) != 0)
        return ~std::uint64_t{0};
    return static_cast<std::uint64_t>(information.totalram);
}

std::string SystemTools::GetKernelCommandLine(char const* path)
{
    // The mutex guards the shared cache, which concurrent callers both write and copy.
    static std::mutex guard;
    static std::string cmdLineStr;
    std::lock_guard<std::mutex> lock(guard);
    std::ifstream file(path ? path : DefaultKernelCommandLinePath);
    if (file.is_open())
    {
        std::string line;
        // Only the first line is taken; an empty file gives an empty string.
        std::getline(file, line);
        cmdLineStr = line;
    }
    return cmdLineStr;
}

std::uint32_t SystemTools::GetProcessList(std::vector<std::string>& list, char const* processDirectory)
{
    DIR* directory = ::opendir(processDirectory ? processDirectory : DefaultProcessDirectory);
    if (!directory)
        return 0;
    std::string const base = processDirectory ? processDirectory : DefaultProcessDirectory;
    while (dirent* entry = ::readdir(directory))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // Entries with no readable exe link, such as non-numeric names in the directory, fail
        // readlink and are skipped below.
        std::string const link = base + "/" + entry->d_name + "/exe";
        // readlink adds no terminator, so the returned length is used instead.
        char target[4096] = {};
        ssize_t const length = ::readlink(link.c_str(), target, sizeof target);
        // A target that fills the buffer may be cut short: skip it.
        if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
            continue;
        std::string const program(target, static_cast<std::size_t>(length));
        auto const slash = program.find_last_of('/');
        // Only the base name is kept: /usr/bin/bash gives bash.
        list.push_back(slash == std::string::npos ? program : program.substr(slash + 1));
    }
    ::closedir(directory);
    // Counts entries already in the list as well, since the list is appended to and never cleared.
    return static_cast<std::uint32_t>(list.size());
}

timespec AddTimesSpec(timespec const& a, timespec const& b)
{
    // Inputs are taken as normalised (nanoseconds below one second), so one carry is enough: 1.7 s
    // plus 0.5 s gives 1.2e9 ns, carried to 2 s and 200000000 ns.
    long const nanoseconds = a.tv_nsec + b.tv_nsec;
    timespec sum;
    sum.tv_sec = a.tv_sec + b.tv_sec + nanoseconds / NanosecondsPerSecond;
    sum.tv_nsec = nanoseconds % NanosecondsPerSecond;
    return sum;
}

bool SubTimesSpec(timespec const& a, timespec const& b, timespec& difference)
{
    difference.tv_sec = a.tv_sec - b.tv_sec;
    difference.tv_nsec = a.tv_nsec - b.tv_nsec;
    // Borrows a second when the nanoseconds go negative: 3.2 s minus 1.5 s first gives 2 s and
    // -300000000 ns, corrected to 1 s and 700000000 ns.
    if (a.tv_nsec < b.tv_nsec)
    {
        difference.tv_sec -= 1;
        difference.tv_nsec += NanosecondsPerSecond;
    }
    return difference.tv_sec >= 0;
}

} // namespace SystemTools
} // namespace Qor
