/*
 * Makes a process that is PID 1 of a new PID namespace and ties the whole namespace to the
 * supervisor's life. Start unshares the namespace and forks, and the child runs Keep. Keep strips
 * itself down to the link, a message descriptor and the log, mounts /proc, and sends the mount
 * result as an int over a socketpair; the parent waits up to the bound for that answer. The keeper
 * then reaps orphans until the parent-death signal arrives with the link hung up. At that point it
 * kills the namespace and exits, which the supervisor sees through Ending.
 */
#include "Qor/StandIns/MainJob/Keeper.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Qor/StandIns/MainJob/OutputQueue.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

// The keeper's own descriptors, once it has closed the rest.
constexpr int LinkDescriptor = 3;
constexpr int MessageDescriptor = 4;
constexpr int LogDescriptor = 5;

// Zero-timeout poll; readable data alone is not a hang-up, only POLLHUP or POLLERR count.
bool HungUp(int link)
{
    pollfd end{link, POLLIN, 0};
    return ::poll(&end, 1, 0) > 0 && (end.revents & (POLLHUP | POLLERR)) != 0;
}

// Never returns: every path ends in _exit, so the forked child never runs the parent's code after
// fork.
[[noreturn]] void Keep(int link, int supervisorsEnd, int log, pid_t supervisor)
{
    // With the supervisor's end closed here, a hang-up is the supervisor's
    // end: one that came before the parent-death signal was set, too.
    ::close(supervisorsEnd);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
    // If the supervisor died before prctl, no signal will ever come, so the link is checked once
    // here.
    if (HungUp(link))
        ::_exit(1);
    // Its one line goes to a copy of standard error that never waits.
    int message = NonBlockingCopy(STDERR_FILENO);
    int const nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0 || ::dup2(nothing, STDIN_FILENO) < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 ||
        ::dup2(nothing, STDERR_FILENO) < 0)
        ::_exit(1);
    // Above every descriptor it keeps, then down to its own numbers; one
    // it has not is /dev/null there.
    link = ::fcntl(link, F_DUPFD, 64);
    // Each descriptor is first moved to 64 or above so the dup2 calls onto 3, 4 and 5 cannot
    // overwrite one another; for example, a log already at 3 would be lost by dup2(link, 3) before
    // being copied.
    message = ::fcntl(message >= 0 ? message : nothing, F_DUPFD, 64);
    log = ::fcntl(log >= 0 ? log : nothing, F_DUPFD, 64);
    if (link < 0 || message < 0 || log < 0 || ::dup2(link, LinkDescriptor) < 0 ||
        ::dup2(message, MessageDescriptor) < 0 || ::dup2(log, LogDescriptor) < 0)
        ::_exit(1);
    ::close_range(LogDescriptor + 1, ~0U, 0);

    // Blocked so sigwaitinfo takes them one by one instead of their default actions.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
    // The result is 0 or the mount's errno; MSG_NOSIGNAL turns a gone supervisor into a failed
    // send rather than SIGPIPE.
    int result = ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0 ? 0 : errno;
    if (::send(LinkDescriptor, &result, sizeof result, MSG_NOSIGNAL) != sizeof result || result != 0)
        ::_exit(1);
    for (;;)
    {
        siginfo_t info{};
        // A SIGUSR1 while the link is still open is ignored, and the loop only reaps.
        if (::sigwaitinfo(&set, &info) == SIGUSR1 && HungUp(LinkDescriptor))
        {
            ::kill(-1, SIGKILL);
            // kill(-1) from the namespace's first process reaches every other process in it; the
            // line then goes to the log and the message copy.
            std::string const line = "The job's supervisor (pid " + std::to_string(supervisor) +
                                     ") ended without a stop; every program of the job ends with it.\n";
            ssize_t const logged = ::write(LogDescriptor, line.data(), line.size());
            (void)logged;
            WriteNow(MessageDescriptor, line.data(), line.size());
            ::_exit(1);
        }
        // Orphans of the namespace are reparented here, so each exited child is collected without
        // blocking.
        while (::waitpid(-1, nullptr, WNOHANG) > 0)
        {
        }
    }
}

} // namespace

Keeper Keeper::Start(std::chrono::milliseconds bound, int log)
{
    int link[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link) != 0)
        throw SystemError("socketpair");
    // The closes may change errno, so unshare's errno is put back before throwing.
    if (::unshare(CLONE_NEWPID) != 0)
    {
        int const saved = errno;
        ::close(link[0]);
        ::close(link[1]);
        errno = saved;
        throw SystemError("a PID namespace for the job");
    }
    // Read before fork: inside the new namespace the child's parent lies outside it and cannot be
    // named there.
    pid_t const supervisor = ::getpid();
    pid_t const keeper = ::fork();
    if (keeper == 0)
        Keep(link[1], link[0], log, supervisor);
    ::close(link[1]);
    Keeper started;
    started.m_link = Descriptor(link[0]);
    if (keeper < 0)
        throw SystemError("fork");
    started.m_process = MainJob::Process::Adopt(keeper);
    // With no answer in time, or a short read, the failure is reported as ESRCH.
    int error = ESRCH;
    pollfd answer{started.Link(), POLLIN, 0};
    ssize_t got = -1;
    if (WaitFor(answer, bound))
        got = ::recv(started.Link(), &error, sizeof error, MSG_WAITALL);
    // Both a missing answer and a nonzero mount errno end the keeper before the throw.
    if (got != sizeof error || error != 0)
    {
        started.m_process.End(Process::EndBound);
        errno = got == sizeof error ? error : ESRCH;
        throw SystemError("the job's /proc");
    }
    return started;
}

// With no link (-1) it is never ending.
bool Keeper::Ending() const
{
    return Link() >= 0 && HungUp(Link());
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
