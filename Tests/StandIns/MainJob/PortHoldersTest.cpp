// Who keeps a program from its port: only sockets of the same protocol on an
// address that overlaps the wanted one, never the program's own, nobody once
// the program holds the port itself; named in pid order with the command
// lines and the whole text bounded. Real sockets in a network of the test's
// own, seen through the real /proc or a made-up one.

#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Qor/StandIns/MainJob/FileText.h"
#include "Qor/StandIns/MainJob/PortHolders.h"
#include "Support/WaitUntil.h"

using Qor::StandIns::MainJob::MaxCommand;
using Qor::StandIns::MainJob::PortHolders;
using Qor::StandIns::MainJob::PortWanted;
using Qor::StandIns::MainJob::ReadFile;

namespace
{

// The port every socket of these tests binds; Port + 1 is asked about when nobody should hold it,
// or is held by a second real socket in the made-up /proc.
constexpr int Port = 9091;

// Runs `body` on a thread in a network of its own with the loopback up (the
// processes it starts share it); false when the kernel refuses one.
bool InOwnNetwork(std::function<void()> const& body)
{
    // Stays false only when unshare fails; it is set before the loopback is raised, so a failure
    // there shows as a test failure rather than a skip.
    bool entered = false;
    // unshare(CLONE_NEWNET) moves only the calling thread into the new network, so a thread of its
    // own is made and joined, and the test's other threads keep the network they had.
    std::thread(
        [&]
        {
            if (::unshare(CLONE_NEWNET) != 0)
                return;
            entered = true;
            int const fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            ifreq loopback{};
            std::strcpy(loopback.ifr_name, "lo");
            bool const up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &loopback) == 0 &&
                            (loopback.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &loopback) == 0);
            if (fd >= 0)
                ::close(fd);
            // A failed ASSERT returns from this void lambda, so body never runs on a network
            // without a loopback.
            ASSERT_TRUE(up) << std::strerror(errno);
            // body runs on this same thread, so its sockets and every process it forks are in the
            // new network.
            body();
        })
        .join();
    return entered;
}

// A socket bound to address:port, listening when TCP; -1 when it cannot be.
int Bound(int protocol, std::string const& address, int port, bool v6only = false, bool reusePort = false)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1)
    {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v4;
    }
    else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1)
    {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v6;
    }
    else
        return -1;
    int const type = protocol == IPPROTO_TCP ? SOCK_STREAM : SOCK_DGRAM;
    int const fd = ::socket(storage.ss_family, type | SOCK_CLOEXEC, protocol);
    // SO_REUSEADDR lets each case bind Port again right after the last one closed its socket;
    // SO_REUSEPORT, when asked, lets several processes bind the same address and port; IPV6_V6ONLY
    // is set either way, so whether "::" also takes IPv4 follows v6only and not the system
    // default.
    int const on = 1, only = v6only ? 1 : 0;
    bool const ok =
        fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
        (!reusePort || ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) == 0) &&
        (storage.ss_family != AF_INET6 || ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only) == 0) &&
        ::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) == 0 &&
        (protocol != IPPROTO_TCP || ::listen(fd, 4) == 0);
    // On any failed step the socket is closed, so a -1 result leaves no descriptor open.
    if (!ok && fd >= 0)
        ::close(fd);
    return ok ? fd : -1;
}

// The real /proc as a directory descriptor, the root PortHolders is given to look up processes;
// closed when the test body ends.
struct Proc
{
    int fd = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ~Proc() { ::close(fd); }
};

// A process that holds `socket` (its copy) with the given command line,
// blocked on a read until killed.
class Holder
{
public:
    // argv points into the strings of arguments, which stay alive until the child has exec'd; the
    // const_cast only meets execv's signature.
    Holder(int socket, std::vector<std::string> const& arguments)
    {
        std::vector<char*> argv;
        for (auto const& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        int ends[2];
        // The pipe's read end becomes the child's standard input, so "read line" blocks until the
        // child is killed; if the pipe or the fork fails, m_pid is not positive and started stays
        // false.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        // In the child, F_SETFD 0 clears the SOCK_CLOEXEC that Bound set, so the shell inherits
        // the socket; exit code 127 if execv fails.
        if (m_pid == 0)
        {
            ::dup2(ends[0], 0);
            ::fcntl(socket, F_SETFD, 0);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(ends[0]);
        // The parent keeps the write end open so the child's read never sees end of file.
        m_input = ends[1];
        // Started once /proc shows its own command line.
        std::string const shown = arguments[0] + '\0';
        // Before execv the child's cmdline is still the test binary's, so waiting for the
        // program's path followed by a NUL shows the exec has happened and the socket is in the
        // shell's hands.
        started = m_pid > 0 &&
                  QorTest::WaitUntil(
                      [&] { return ReadFile("/proc/" + std::to_string(m_pid) + "/cmdline").rfind(shown, 0) == 0; });
    }
    // SIGKILL then waitpid, so the child is reaped and its copy of the socket is gone before a
    // later step binds the port.
    ~Holder()
    {
        if (m_pid > 0)
        {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_input >= 0)
            ::close(m_input);
    }
    // Not copyable, so one process is never killed or reaped twice.
    Holder(Holder const&) = delete;
    Holder& operator=(Holder const&) = delete;

    pid_t Pid() const { return m_pid; }
    // Whether the child reached exec in time; every test asserts it before asking about holders.
    bool started = false;

private:
    pid_t m_pid = -1;
    int m_input = -1;
};

// How a holder is named: "pid N (" and its command.
std::string Named(pid_t pid)
{
    // For a holder whose command line is "/bin/sh", "-c", "read line", "other" the whole entry
    // reads "pid N (/bin/sh -c read line other)"; this gives the part before the command.
    return "pid " + std::to_string(pid) + " (";
}

} // namespace

// The test process itself binds the held socket in each case, so when a holder is expected the
// text must be exactly one entry starting with its own pid.
TEST(MainJobPortHolders, NamesOnlyASocketThatKeepsTheWantedPort)
{
    // held and v6only describe the bound socket, wanted is the address the program asks for, and
    // named says whether the holder must be reported.
    struct Case
    {
        char const* what;
        int heldProtocol;
        char const* held;
        bool v6only;
        int wantedProtocol;
        char const* wanted;
        bool named;
    };
    int const Tcp = IPPROTO_TCP, Udp = IPPROTO_UDP;
    // The cases pin down the overlap: ::1 meets no IPv4 address, v6only or not; dual-stack "::"
    // meets any IPv4 address; ::ffff:a.b.c.d meets only a.b.c.d; TCP and UDP never meet.
    Case const cases[] = {
        {"the same IPv4 address", Tcp, "127.0.0.1", false, Tcp, "127.0.0.1", true},
        {"another IPv4 address", Tcp, "127.0.0.2", false, Tcp, "127.0.0.1", false},
        {"an IPv4 wildcard against an address", Tcp, "0.0.0.0", false, Tcp, "127.0.0.1", true},
        {"an address against the IPv4 wildcard", Tcp, "127.0.0.1", false, Tcp, "0.0.0.0", true},
        {"IPv6-only ::1 against the IPv4 wildcard", Tcp, "::1", true, Tcp, "0.0.0.0", false},
        {"IPv6-only :: against the IPv4 wildcard", Tcp, "::", true, Tcp, "0.0.0.0", false},
        {"::1 against the IPv4 wildcard", Tcp, "::1", false, Tcp, "0.0.0.0", false},
        {"dual-stack :: against an IPv4 address", Tcp, "::", false, Tcp, "127.0.0.1", true},
        {"::1 against ::", Tcp, "::1", true, Tcp, "::", true},
        {"an IPv4 address against dual-stack ::", Tcp, "127.0.0.1", false, Tcp, "::", true},
        {"an IPv4 address against ::1", Tcp, "127.0.0.1", false, Tcp, "::1", false},
        {"mapped IPv4 against the same IPv4", Tcp, "::ffff:127.0.0.1", false, Tcp, "127.0.0.1", true},
        {"mapped IPv4 against another IPv4", Tcp, "::ffff:127.0.0.1", false, Tcp, "127.0.0.2", false},
        {"IPv4 against the same mapped IPv4", Tcp, "127.0.0.1", false, Tcp, "::ffff:127.0.0.1", true},
        {"UDP against TCP", Udp, "0.0.0.0", false, Tcp, "0.0.0.0", false},
        {"TCP against UDP", Tcp, "0.0.0.0", false, Udp, "0.0.0.0", false},
        {"UDP against UDP", Udp, "127.0.0.1", false, Udp, "0.0.0.0", true},
        {"dual-stack UDP against an IPv4 address", Udp, "::", false, Udp, "127.0.0.1", true},
    };
    bool const entered = InOwnNetwork(
        [&]
        {
            Proc proc;
            // me carries no command, so only the pid is checked; the absence of ", " shows no
            // second holder was listed.
            std::string const me = Named(::getpid());
            for (Case const& c : cases)
            {
                SCOPED_TRACE(c.what);
                int const held = Bound(c.heldProtocol, c.held, Port, c.v6only);
                ASSERT_GE(held, 0) << std::strerror(errno);
                // An owner of -1 excludes nobody, so any overlapping socket counts.
                std::string const holders = PortHolders(proc.fd, PortWanted{c.wantedProtocol, c.wanted, Port}, -1);
                if (c.named)
                {
                    EXPECT_EQ(holders.rfind(me, 0), 0u) << holders;
                    EXPECT_EQ(holders.find(", "), std::string::npos) << holders;
                }
                else
                    EXPECT_EQ(holders, "");
                // The program itself is no holder.
                EXPECT_EQ(PortHolders(proc.fd, PortWanted{c.wantedProtocol, c.wanted, Port}, ::getpid()), "");
                // Another port is free.
                EXPECT_EQ(PortHolders(proc.fd, PortWanted{c.wantedProtocol, c.wanted, Port + 1}, -1), "");
                ::close(held);
            }
        });
    // entered is true even when a case failed, so only a refused unshare skips.
    if (!entered)
        GTEST_SKIP() << "no network namespace of the test's own (unshare(CLONE_NEWNET) refused)";
}

TEST(MainJobPortHolders, NobodyOnceTheOwnerHoldsTheWantedAddress)
{
    bool const entered = InOwnNetwork(
        [&]
        {
            Proc proc;
            // Programs side by side on the port (SO_REUSEPORT).
            int const otherSocket = Bound(IPPROTO_TCP, "0.0.0.0", Port, false, true);
            ASSERT_GE(otherSocket, 0);
            Holder other(otherSocket, {"/bin/sh", "-c", "read line", "other"});
            ::close(otherSocket);
            ASSERT_TRUE(other.started);
            std::string const otherNamed = Named(other.Pid()) + "/bin/sh -c read line other)";
            {
                int const ownSocket = Bound(IPPROTO_TCP, "0.0.0.0", Port, false, true);
                ASSERT_GE(ownSocket, 0);
                Holder owner(ownSocket, {"/bin/sh", "-c", "read line", "owner"});
                ::close(ownSocket);
                ASSERT_TRUE(owner.started);
                std::string const ownerNamed = Named(owner.Pid()) + "/bin/sh -c read line owner)";
                // Both addresses fall under the owner's IPv4 wildcard socket.
                for (char const* address : {"0.0.0.0", "127.0.0.1"})
                {
                    SCOPED_TRACE(address);
                    EXPECT_EQ(PortHolders(proc.fd, PortWanted{IPPROTO_TCP, address, Port}, owner.Pid()), "");
                    // Anyone else sees both, in pid order.
                    EXPECT_EQ(PortHolders(proc.fd, PortWanted{IPPROTO_TCP, address, Port}, -1),
                              owner.Pid() < other.Pid() ? ownerNamed + ", " + otherNamed
                                                        : otherNamed + ", " + ownerNamed);
                }
                // The owner's socket takes no IPv6: the other program keeps "::".
                EXPECT_EQ(PortHolders(proc.fd, PortWanted{IPPROTO_TCP, "::", Port}, owner.Pid()), otherNamed);
            }
            // An owner on 127.0.0.1 holds that address, not 0.0.0.0, and is not
            // named for it.
            int const narrowSocket = Bound(IPPROTO_TCP, "127.0.0.1", Port, false, true);
            ASSERT_GE(narrowSocket, 0);
            Holder narrow(narrowSocket, {"/bin/sh", "-c", "read line", "narrow"});
            ::close(narrowSocket);
            ASSERT_TRUE(narrow.started);
            EXPECT_EQ(PortHolders(proc.fd, PortWanted{IPPROTO_TCP, "127.0.0.1", Port}, narrow.Pid()), "");
            // narrow's socket does not cover the wildcard, so other still keeps it; narrow, being
            // the owner, is left out.
            EXPECT_EQ(PortHolders(proc.fd, PortWanted{IPPROTO_TCP, "0.0.0.0", Port}, narrow.Pid()), otherNamed);
        });
    if (!entered)
        GTEST_SKIP() << "no network namespace of the test's own (unshare(CLONE_NEWNET) refused)";
}

// Five 100 KiB arguments push the command line far past MaxCommand, so it must be cut, and the
// newline inside "line\none" must be shown as a backslash-n escape.
TEST(MainJobPortHolders, AHugeCommandLineIsCutAndEscaped)
{
    bool const entered = InOwnNetwork(
        [&]
        {
            Proc proc;
            int const socket = Bound(IPPROTO_TCP, "127.0.0.1", Port);
            ASSERT_GE(socket, 0);
            // About 500 KB of arguments (one string takes at most 128 KiB).
            std::vector<std::string> arguments = {"/bin/sh", "-c", "read line", "line\none"};
            for (int piece = 0; piece < 5; ++piece)
                arguments.push_back(std::string(100 * 1024, 'x'));
            Holder holder(socket, arguments);
            ::close(socket);
            ASSERT_TRUE(holder.started);
            // shown is 31 characters: NULs became spaces and the newline became backslash-n; the
            // x's fill up to MaxCommand - 3 and "..." ends it, so the command part is exactly
            // MaxCommand characters.
            std::string const shown = "/bin/sh -c read line line\\none ";
            EXPECT_EQ(PortHolders(proc.fd, PortWanted{IPPROTO_TCP, "0.0.0.0", Port}, -1),
                      Named(holder.Pid()) + shown + std::string(MaxCommand - 3 - shown.size(), 'x') + "...)");
        });
    if (!entered)
        GTEST_SKIP() << "no network namespace of the test's own (unshare(CLONE_NEWNET) refused)";
}

// A made-up /proc: processes with the sockets they hold and their command
// lines, made in an order that is not the pids'.
class MainJobPortHoldersMadeUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp fills in the XXXXXX in place, so the name must be a writable array.
        char name[] = "/tmp/PortHoldersTest.XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_folder = name;
    }
    void TearDown() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Errors from remove_all are ignored so a half-built tree does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Lays out <folder>/<pid>/fd the way /proc does: descriptor 0 links to /dev/null, which is no
    // socket, and descriptors 3 and up link to "socket:[inode]"; cmdline is written in binary so
    // its NULs stay.
    void Process(std::string const& pid, std::vector<unsigned long> const& inodes, std::string const& command)
    {
        std::filesystem::path const fd = m_folder / pid / "fd";
        std::filesystem::create_directories(fd);
        std::filesystem::create_symlink("/dev/null", fd / "0");
        int descriptor = 3;
        for (unsigned long const inode : inodes)
            std::filesystem::create_symlink("socket:[" + std::to_string(inode) + "]",
                                            fd / std::to_string(descriptor++));
        std::ofstream(m_folder / pid / "cmdline", std::ios::binary) << command;
    }

    // Opened on first use and kept, so every PortHolders call of a test shares one descriptor,
    // closed in TearDown.
    int Fd()
    {
        if (m_fd < 0)
            m_fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return m_fd;
    }

    // A socket's st_ino is the number /proc shows in its "socket:[N]" link; 0 when fstat fails.
    static unsigned long Inode(int fd)
    {
        struct stat status
        {
        };
        return ::fstat(fd, &status) == 0 ? status.st_ino : 0;
    }

private:
    std::filesystem::path m_folder;
    int m_fd = -1;
};

// The sockets are real and bound in the test's network, so their inodes belong to sockets the
// kernel knows; only the processes that hold them are made up.
TEST_F(MainJobPortHoldersMadeUp, InPidOrderWithCommandsAndCountBounded)
{
    using namespace std::string_literals;
    bool const entered = InOwnNetwork(
        [&]
        {
            int const socket = Bound(IPPROTO_TCP, "0.0.0.0", Port);
            int const elsewhere = Bound(IPPROTO_TCP, "0.0.0.0", Port + 1);
            int const v6 = Bound(IPPROTO_TCP, "::", Port, true);
            ASSERT_GE(socket, 0);
            ASSERT_GE(elsewhere, 0);
            ASSERT_GE(v6, 0);
            unsigned long const held = Inode(socket), other = Inode(elsewhere), v6only = Inode(v6);
            // The s suffix keeps the embedded NULs: accents is "prog1", NUL, newline and 300
            // two-byte é's; controls is "p", NUL and 300 bytes of 0x01.
            std::string accents = "prog1\0\n"s, controls = "p\0"s;
            for (int i = 0; i < 300; ++i)
            {
                accents += "\xc3\xa9";
                controls += '\x01';
            }
            // Seven pids hold the socket on Port: 3, 7, 9, 20, 100, 1000 and 5000, and the order
            // must be numeric, where as text "1000" would come before "20".
            Process("100", {held}, "hundred");
            Process("20", {other, held}, accents);
            Process("5000", {held}, "five thousand");
            Process("3", {held}, controls);
            // Inner NULs become spaces and the trailing ones are dropped, giving "short one arg".
            Process("9", {held}, "short one\0arg\0\0"s);
            Process("1000", {held}, "thousand");
            Process("7", {held}, std::string(10000, 'x'));
            Process("50", {other}, "fifty");
            Process("2", {v6only}, "owner");

            // accentsShown is 8 bytes of "prog1", a space and backslash-n, plus 122 é's of 244
            // bytes, 252 in all; controlsShown is 2 plus 62 four-character escapes, 250; both stop
            // at a whole é or escape, short of the MaxCommand - 3 the x's fill.
            std::string accentsShown = "prog1 \\n", controlsShown = "p ";
            for (int i = 0; i < 122; ++i)
                accentsShown += "\xc3\xa9";
            for (int i = 0; i < 62; ++i)
                controlsShown += "\\x01";
            // Four holders are named, lowest pids first, and the other three, 100, 1000 and 5000,
            // are only counted.
            std::string const named = "pid 3 (" + controlsShown + "...), pid 7 (" + std::string(MaxCommand - 3, 'x') +
                                      "...), pid 9 (short one arg), pid 20 (" + accentsShown + "...), and 3 more";
            EXPECT_EQ(PortHolders(Fd(), PortWanted{IPPROTO_TCP, "0.0.0.0", Port}, -1), named);
            // Only pids 20 and 50 hold the socket on Port + 1, so both are named with no count.
            EXPECT_EQ(PortHolders(Fd(), PortWanted{IPPROTO_TCP, "0.0.0.0", Port + 1}, -1),
                      "pid 20 (" + accentsShown + "...), pid 50 (fifty)");
            // An owner among them that holds the port: nobody.
            EXPECT_EQ(PortHolders(Fd(), PortWanted{IPPROTO_TCP, "127.0.0.1", Port}, 9), "");
            // An owner on IPv6-only [::] holds IPv6 alone.
            EXPECT_EQ(PortHolders(Fd(), PortWanted{IPPROTO_TCP, "::1", Port}, 2), "");
            // The IPv6-only owner holds none of the IPv4 wildcard, so all seven holders are
            // reported.
            EXPECT_EQ(PortHolders(Fd(), PortWanted{IPPROTO_TCP, "0.0.0.0", Port}, 2), named);
            // Dual-stack "::" also wants IPv4, which the owner lacks, so the same holders are
            // named.
            EXPECT_EQ(PortHolders(Fd(), PortWanted{IPPROTO_TCP, "::", Port}, 2), named);
            for (int const fd : {socket, elsewhere, v6})
                ::close(fd);
        });
    if (!entered)
        GTEST_SKIP() << "no network namespace of the test's own (unshare(CLONE_NEWNET) refused)";
}
