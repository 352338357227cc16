/*
 * Forks a helper that keeps this machine's privileges and answers the supervisor over a
 * sequenced-packet socket pair: it writes the job's id maps and names a port's holders from this
 * machine's /proc. Each request is a fixed-size struct whose first byte tells its kind, and each
 * answer is one packet, a mark followed by the payload. HostSide::Start must run before
 * EnterSandbox, which asks the helper for the maps between its first unshare and taking the job's
 * root.
 */
#include "Qor/StandIns/MainJob/JobNamespaces.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

// How long the host side may take to answer.
constexpr std::chrono::seconds AnswerBound{10};
// Ask reads one packet into a buffer this size, so Serve cuts each answer, mark included, to it.
constexpr std::size_t MaxAnswer = 16384;
// Serve moves the link to this descriptor and closes every one above it.
constexpr int LinkDescriptor = 3;

// Both request kinds put the kind first, so the union's kind reads it; Serve also checks the
// received size against the struct.
struct MapRequest
{
    char kind = 'M';
    unsigned long first = 0;
    unsigned long count = 0;
};

struct HoldersRequest
{
    char kind = 'H';
    int protocol = 0;
    int port = 0;
    pid_t owner = 0;
    char address[64] = {};
};

union Request
{
    char kind;
    MapRequest map;
    HoldersRequest holders;
};

// errno is kept across the close so the caller sees the write's or open's own failure.
bool WriteFile(std::string const& path, std::string const& text)
{
    int const fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool const written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    int const saved = errno;
    ::close(fd);
    errno = saved;
    return written;
}

// With first 100000 the line is "0 100000 65536", written to uid_map, then gid_map; after a
// failure gid_map is skipped. The answer is the raw bytes of errno, or of 0 on success.
std::string MapIds(pid_t supervisor, MapRequest const& map)
{
    std::string const line = "0 " + std::to_string(map.first) + " " + std::to_string(map.count) + "\n";
    int error = 0;
    for (char const* file : {"/uid_map", "/gid_map"})
    {
        if (error == 0 && !WriteFile("/proc/" + std::to_string(supervisor) + file, line))
            error = errno;
    }
    return std::string(reinterpret_cast<char const*>(&error), sizeof error);
}

// Returns empty if the network namespace cannot be joined.
std::string Holders(pid_t supervisor, int proc, HoldersRequest request)
{
    // In the supervisor's network, which may be the job's own.
    int const network = ::open(("/proc/" + std::to_string(supervisor) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC);
    bool const joined = network >= 0 && ::setns(network, CLONE_NEWNET) == 0;
    if (network >= 0)
        ::close(network);
    if (!joined)
        return {};
    // Ends the address even when the supervisor filled all 64 bytes.
    request.address[sizeof request.address - 1] = '\0';
    return PortHolders(proc, PortWanted{request.protocol, request.address, request.port}, request.owner);
}

[[noreturn]] void Serve(int link, int supervisorsEnd, pid_t supervisor)
{
    ::close(supervisorsEnd);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Exits if the supervisor is already gone, since the death signal would then never come.
    if (::getppid() != supervisor)
        ::_exit(1);
    // Nothing of the supervisor's but the link.
    int const nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0 || ::dup2(nothing, STDIN_FILENO) < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 ||
        ::dup2(nothing, STDERR_FILENO) < 0)
        ::_exit(1);
    // Moved to descriptor 64 or above first, then duplicated onto 3; the close_range below closes
    // the higher copy.
    link = ::fcntl(link, F_DUPFD, 64);
    if (link < 0 || ::dup2(link, LinkDescriptor) < 0)
        ::_exit(1);
    ::close_range(LinkDescriptor + 1, ~0U, 0);
    int const proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (;;)
    {
        Request request{};
        // A longer message is cut to the union's size, and the size checks below then reject it.
        ssize_t const got = ::recv(LinkDescriptor, &request, sizeof request, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes means the supervisor closed its end.
        if (got <= 0)
            ::_exit(0);
        // A mark first: an empty message would read as the link's end.
        std::string answer = "=";
        // A request of an unknown kind or wrong size gets the mark alone.
        if (request.kind == 'M' && got == sizeof request.map)
            answer += MapIds(supervisor, request.map);
        else if (request.kind == 'H' && got == sizeof request.holders && proc >= 0)
            answer += Holders(supervisor, proc, request.holders);
        answer.resize(std::min(answer.size(), MaxAnswer));
        if (::send(LinkDescriptor, answer.data(), answer.size(), MSG_NOSIGNAL) < 0)
            ::_exit(0);
    }
}

// Sends one request, waits up to AnswerBound for one packet and strips the mark; failure to send,
// a timeout or a closed link each throw with errno set.
std::string Ask(int link, void const* request, std::size_t size)
{
    if (link < 0 || ::send(link, request, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size))
        throw SystemError("the host side of the job");
    pollfd answer{link, POLLIN, 0};
    if (!WaitFor(answer, AnswerBound))
    {
        errno = ETIMEDOUT;
        throw SystemError("the host side of the job");
    }
    std::string text(MaxAnswer, '\0');
    ssize_t const got = ::recv(link, text.data(), text.size(), 0);
    if (got < 1)
    {
        errno = got == 0 ? ECONNRESET : errno;
        throw SystemError("the host side of the job");
    }
    return text.substr(1, static_cast<std::size_t>(got) - 1);
}

void Check(bool done, std::string const& what)
{
    if (!done)
        throw SystemError(what);
}

} // namespace

// The supervisor keeps link[0], the child link[1].
HostSide HostSide::Start()
{
    int link[2];
    Check(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, link) == 0, "socketpair");
    pid_t const supervisor = ::getpid();
    pid_t const child = ::fork();
    if (child == 0)
        Serve(link[1], link[0], supervisor);
    ::close(link[1]);
    HostSide host;
    // The link is owned before the fork is checked, so it is closed if the fork failed.
    host.m_link = Descriptor(link[0]);
    Check(child > 0, "fork");
    host.m_process = MainJob::Process::Adopt(child);
    return host;
}

void HostSide::MapIds(JobIds ids)
{
    MapRequest request;
    request.first = ids.first;
    request.count = JobIds::Count;
    std::string const answer = Ask(m_link.Get(), &request, sizeof request);
    // An answer that is not exactly one int reads as EPROTO.
    int error = EPROTO;
    if (answer.size() == sizeof error)
        std::memcpy(&error, answer.data(), sizeof error);
    errno = error;
    Check(error == 0, "the id maps of the job's user namespace");
}

std::string HostSide::PortHolders(PortWanted const& wanted, pid_t owner)
{
    HoldersRequest request;
    request.protocol = wanted.protocol;
    request.port = wanted.port;
    request.owner = owner;
    // At most 63 characters are copied; the rest stays zero.
    wanted.address.copy(request.address, sizeof request.address - 1);
    return Ask(m_link.Get(), &request, sizeof request);
}

void EnterSandbox(Sandbox const& sandbox, HostSide& host)
{
    // Into the root folder while this machine's root may reach it: the job's
    // root may not pass the folders above it (a temporary folder's, say).
    Check(::chdir(sandbox.root.c_str()) == 0, "the sandbox's root " + sandbox.root);
    // The maps must be written after this unshare and before the set*id calls below, which fail
    // while ids 0 are unmapped.
    Check(::unshare(CLONE_NEWUSER) == 0, "a user namespace for the job");
    host.MapIds(sandbox.ids);
    Check(::setresgid(0, 0, 0) == 0 && ::setgroups(0, nullptr) == 0 && ::setresuid(0, 0, 0) == 0, "the job's root");
    Check(::unshare(CLONE_NEWNS | CLONE_NEWUTS | (sandbox.ownNetwork ? CLONE_NEWNET : 0)) == 0,
          "the job's mount, UTS and network namespaces");
    // The root folder made a mount of this namespace's own (those copied
    // from the host's are locked together), entered again through its parent
    // (the sandbox's own folder), then the root, with the old one stacked on
    // it and detached.
    std::string const name = std::filesystem::path(sandbox.root).filename();
    Check(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              ::mount(".", ".", nullptr, MS_BIND | MS_REC, nullptr) == 0 && ::chdir("..") == 0 &&
              ::chdir(name.c_str()) == 0 && ::syscall(SYS_pivot_root, ".", ".") == 0 &&
              ::umount2(".", MNT_DETACH) == 0 && ::chdir("/") == 0,
          "the sandbox's root " + sandbox.root);
    // Sets the name in the new UTS namespace, not the machine's.
    Check(::sethostname(sandbox.hostName.data(), sandbox.hostName.size()) == 0, "the sandbox's host name");
    Check(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0, "prctl");
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
