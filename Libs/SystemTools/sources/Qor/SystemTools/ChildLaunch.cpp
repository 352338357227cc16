/*
 * Prepares and runs the child side of a process launch. ChildPlan gathers everything up front,
 * including argv pointers and the descriptor limit, so ExecChild allocates nothing. ExecChild then
 * resets signal state, optionally sets the process group and parent-death signal, redirects the
 * standard descriptors, changes directory and user, closes all other descriptors except two, and
 * calls execve. Every failure ends in FailChild, which writes errno to the report descriptor and
 * exits. ResolveProgram, MoveAboveStandardDescriptors and ReapChild are the supporting steps
 * around the launch: PATH search, keeping sources off 0–2, and waiting with EINTR retry.
 */
#include "Qor/SystemTools/ChildLaunch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Qor
{
namespace SystemTools
{
namespace Detail
{

ChildPlan::ChildPlan(std::string programPath, std::vector<std::string> arguments)
    : program(std::move(programPath)),
      words(std::move(arguments))
{
    // argv holds pointers into the strings of words, so words must stay unchanged for as long as
    // argv is used.
    argv.reserve(words.size() + 1);
    for (auto& word : words)
        argv.push_back(word.data());
    // execve requires the argument vector to end with a null pointer.
    argv.push_back(nullptr);
    long const limit = ::sysconf(_SC_OPEN_MAX);
    // sysconf returns -1 when the limit is indeterminate; 8192 is used in that case.
    descriptorLimit = limit > 0 ? static_cast<int>(limit) : 8192;
}

namespace
{

// errno is saved first because write may change it. The reader of the report descriptor receives
// exactly one int holding the failing call's errno.
[[noreturn]] void FailChild(ChildPlan const& plan) noexcept
{
    int const error = errno;
    if (plan.reportDescriptor >= 0)
    {
        ssize_t ignored = ::write(plan.reportDescriptor, &error, sizeof error);
        (void)ignored;
    }
    ::_exit(plan.failureExitCode);
}

// A negative fd leaves the inherited descriptor in place. dup2 returns -1 on failure, which fails
// the launch.
bool PlaceDescriptor(int fd, int target) noexcept
{
    if (fd < 0)
        return true;
    return ::dup2(fd, target) >= 0;
}

// Closes every descriptor from first upward except keepA and keepB. Keeps below first, including
// negative ones, are ignored.
void CloseDescriptorsFrom(int first, int keepA, int keepB, int limit) noexcept
{
    auto closeRange = [limit](unsigned from, unsigned to)
    {
        if (from > to)
            return;
        // close_range is tried first. If it fails, a plain close loop stops at limit - 1. For
        // example, to = ~0U with limit 1024 closes up to 1023.
        if (::close_range(from, to, 0) == 0)
            return;
        unsigned const last = to < static_cast<unsigned>(limit) ? to : static_cast<unsigned>(limit) - 1;
        for (unsigned fd = from; fd <= last; ++fd)
            ::close(static_cast<int>(fd));
    };
    // The keeps are sorted so the gaps are closed in ascending order. For example, first 3 with
    // keeps 7 and 5 closes 3–4, then 6, then 8 onward.
    int const low = keepA < keepB ? keepA : keepB;
    int const high = keepA < keepB ? keepB : keepA;
    unsigned from = static_cast<unsigned>(first);
    for (int const keep : {low, high})
    {
        // A keep equal to the previous one is already below from and is skipped, so duplicate
        // keeps cause no overlap.
        if (keep < first || static_cast<unsigned>(keep) < from)
            continue;
        if (static_cast<unsigned>(keep) > from)
            closeRange(from, static_cast<unsigned>(keep) - 1);
        from = static_cast<unsigned>(keep) + 1;
    }
    closeRange(from, ~0U);
}

} // namespace

void ExecChild(ChildPlan const& plan) noexcept
{
    // Failure of setpgid is not checked and does not stop the launch.
    if (plan.ownProcessGroup)
        ::setpgid(0, 0);

    struct sigaction defaultAction;
    std::memset(&defaultAction, 0, sizeof defaultAction);
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    // Handlers that were set to ignore would survive execve, so every signal is reset to its
    // default. SIGKILL and SIGSTOP cannot be changed.
    for (int sig = 1; sig < NSIG; ++sig)
    {
        if (sig != SIGKILL && sig != SIGSTOP)
            ::sigaction(sig, &defaultAction, nullptr);
    }
    // The blocked-signal mask survives execve, so it is cleared here.
    sigset_t empty;
    sigemptyset(&empty);
    ::sigprocmask(SIG_SETMASK, &empty, nullptr);
    // A parentDeathSignal of 0 skips the call. Otherwise a prctl failure aborts the launch with
    // its errno.
    if (plan.parentDeathSignal != 0 && ::prctl(PR_SET_PDEATHSIG, plan.parentDeathSignal) != 0)
        FailChild(plan);

    // Stdin is placed first, then stdout, then stderr. A source descriptor in 0–2 could be
    // overwritten by an earlier dup2, which is why MoveAboveStandardDescriptors exists.
    if (!PlaceDescriptor(plan.standardInput, STDIN_FILENO) || !PlaceDescriptor(plan.standardOutput, STDOUT_FILENO) ||
        !PlaceDescriptor(plan.standardError, STDERR_FILENO))
    {
        FailChild(plan);
    }
    // chdir runs before execve, so a relative program path is resolved against the new working
    // directory.
    if (!plan.workingDirectory.empty() && ::chdir(plan.workingDirectory.c_str()) != 0)
        FailChild(plan);
    // setuid(0) succeeds only with sufficient privilege. Otherwise the launch fails with EPERM.
    if (plan.asRoot && ::setuid(0) != 0)
        FailChild(plan);

    // Runs after redirection so descriptors 0–2 are untouched. The report descriptor stays open so
    // later failures can still be reported.
    CloseDescriptorsFrom(3, plan.reportDescriptor, plan.keptDescriptor, plan.descriptorLimit);

    // The message is written to the redirected standard output, just before exec.
    if (plan.preExecMessage)
    {
        ssize_t ignored = ::write(STDOUT_FILENO, plan.preExecMessage, std::strlen(plan.preExecMessage));
        (void)ignored;
    }
    // argv always ends with a null entry, so size 1 means no words at all. That case is reported
    // as ENOENT without calling execve.
    if (plan.argv.size() > 1)
        ::execve(plan.program.c_str(), plan.argv.data(), plan.environment);
    else
        errno = ENOENT;
    // execve returns only on failure, with errno set for FailChild.
    FailChild(plan);
}

// A descriptor in 0–2 is duplicated to the lowest free number above 2 with close-on-exec, and the
// original is closed. errno from fcntl is kept across close. On failure the result is -1 and the
// original is already closed.
int MoveAboveStandardDescriptors(int fd)
{
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    int const moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int const error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

// Names containing '/' are returned unchanged. Otherwise each PATH element is tried in order, and
// an empty element means the current directory. For example, "a::b" tries a, then ., then b, and a
// trailing ':' adds a final ".".
std::string ResolveProgram(std::string const& name)
{
    if (name.empty())
    {
        errno = ENOENT;
        return {};
    }
    if (name.find('/') != std::string::npos)
        return name;
    char const* pathList = std::getenv("PATH");
    // Without PATH set, only /bin and /usr/bin are searched.
    std::string const path = pathList ? pathList : "/bin:/usr/bin";
    bool denied = false;
    std::string::size_type begin = 0;
    while (begin <= path.size())
    {
        auto end = path.find(':', begin);
        if (end == std::string::npos)
            end = path.size();
        std::string directory = path.substr(begin, end - begin);
        if (directory.empty())
            directory = ".";
        std::string candidate = directory + "/" + name;
        struct stat status;
        // stat follows symlinks, and only regular files count. access checks execute permission
        // with the real user and group ids.
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        {
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            denied = true;
        }
        begin = end + 1;
    }
    // EACCES means a matching file existed but none was executable. ENOENT means no match at all.
    errno = denied ? EACCES : ENOENT;
    return {};
}

// Blocks until pid exits. An interrupted wait is retried, and any other error returns false with
// errno from waitpid.
bool ReapChild(int pid, int& waitStatus)
{
    for (;;)
    {
        if (::waitpid(pid, &waitStatus, 0) == pid)
            return true;
        if (errno != EINTR)
            return false;
    }
}

} // namespace Detail
} // namespace SystemTools
} // namespace Qor
