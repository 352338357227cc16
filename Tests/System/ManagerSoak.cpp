// Hostile clients against a manager in front of the stand-in backend, with the
// figures to compare one build with another: batches of hostile messages on
// all three ports (each on a connection of its own), connections held with a
// huge list announced, and a trickling sender on the monitoring port. After
// each batch one valid call per port must be answered.
//
//   manager-soak [messages per batch and port, default 100000] [trickle seconds, default 30, 0: none]
//
// QOR_MANAGER_PROGRAM chooses the manager program (for a build to compare).

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "Support/ManagerWithBackend.h"
#include "Support/ProcessStatus.h"
#include "Support/RawConnection.h"
#include "Support/ServiceProbes.h"
#include "Support/ToolOptions.h"

using namespace QorSystemTest;
using QorTest::StatusKiB;
using Clock = std::chrono::steady_clock;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;
namespace P = apache::thrift::protocol;

namespace
{

// Counts the entries of /proc/<pid>/fd. readdir also returns "." and "..", hence the 2 subtracted.
int Descriptors(pid_t pid)
{
    int count = 0;
    if (DIR* folder = ::opendir(("/proc/" + std::to_string(pid) + "/fd").c_str()))
    {
        while (::readdir(folder) != nullptr)
            ++count;
        ::closedir(folder);
    }
    return count - 2;
}

// Loops because send may write only part of the buffer. MSG_NOSIGNAL turns a closed peer into an
// error return instead of SIGPIPE. An error or a zero return ends the loop quietly with the rest
// unsent.
void Send(int fd, std::string const& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size())
    {
        ssize_t const n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

// The bytes a writer puts on the wire.
std::string Bytes(std::function<void(TBinaryProtocol&)> const& write)
{
    // TMemoryBuffer collects what the protocol writes, so the message can go out raw, cut short or
    // byte by byte.
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    write(out);
    return buffer->getBufferAsString();
}

// Writes the strict message header (version 0x8001 ORed with the type), the name, sequence number
// 1 and field 1 as an empty struct. The argument struct is not closed: callers append fields or
// leave the message unfinished.
void Header(TBinaryProtocol& out, std::string const& name, int32_t type = P::T_CALL)
{
    out.writeI32(static_cast<int32_t>(0x80010000u) | type);
    out.writeString(name);
    out.writeI32(1);
    out.writeFieldBegin("", P::T_STRUCT, 1); // the call header, empty
    out.writeFieldStop();
}

// McRoute.DeleteByRoute announcing a million routes: 45 bytes.
std::string MillionRoutes()
{
    // The 45 bytes add up as 4 version + 4 length + 21 name + 4 sequence + 3 field + 1 stop + 3
    // field + 1 element type + 4 count. No elements follow.
    return Bytes(
        [](TBinaryProtocol& out)
        {
            Header(out, "McRoute:DeleteByRoute");
            out.writeFieldBegin("", P::T_LIST, 2);
            out.writeByte(P::T_STRUCT);
            out.writeI32(1000000);
        });
}

struct Hostile
{
    char const* label;
    std::string bytes;
};

// A true argument selects the messages for the two API ports. The list and string entries announce
// data that never arrives. The others carry a bad message type, an argument value of 100, an
// undefined type code or plain garbage.
std::vector<Hostile> HostileMessages(bool management)
{
    // The monitoring port has no McRoute: a million port names there.
    std::string const million = management ? MillionRoutes()
                                           : Bytes(
                                                 [](TBinaryProtocol& out)
                                                 {
                                                     Header(out, "Ethernet:GetEthInfo");
                                                     out.writeFieldBegin("", P::T_LIST, 2);
                                                     out.writeByte(P::T_STRING);
                                                     out.writeI32(1000000);
                                                 });
    return {
        {"million routes", million},
        {"string of 2 GiB", Bytes(
                                [](TBinaryProtocol& out)
                                {
                                    Header(out, "Ethernet:GetEthInfo");
                                    out.writeFieldBegin("", P::T_LIST, 2);
                                    out.writeByte(P::T_STRING);
                                    out.writeI32(1);
                                    // 0x7fffffff is the largest positive 32-bit length, a string
                                    // of 2 GiB less one byte.
                                    out.writeI32(0x7fffffff);
                                })},
        {"message type 0xFF", Bytes([](TBinaryProtocol& out) { Header(out, "Ethernet:GetEthInfo", 0xFF); })},
        {"config type 100", Bytes(
                                [](TBinaryProtocol& out)
                                {
                                    Header(out, "Config:ListConfigFile");
                                    out.writeFieldBegin("", P::T_I32, 2);
                                    // ListConfigFile gets field 2 as an i32 of 100. The first stop
                                    // closes the arguments and the second is one byte more.
                                    out.writeI32(100);
                                    out.writeFieldStop();
                                    out.writeFieldStop();
                                })},
        {"unknown type code", Bytes(
                                  [](TBinaryProtocol& out)
                                  {
                                      Header(out, "Ethernet:GetEthInfo");
                                      // 0xEE sits where the next field's type byte is read, and
                                      // the binary protocol defines no such type code.
                                      out.writeByte(static_cast<int8_t>(0xEE));
                                  })},
        {"garbage", std::string("\x12\x34\x56\x78 not thrift at all \xff\xfe", 26)},
    };
}

// The RSS figures are in KiB as StatusKiB reads them; Print divides by 1024 to show MB.
struct Figures
{
    long messages = 0;
    double seconds = 0;
    long rssStart = 0;
    long rssPeak = 0;
    long rssEnd = 0;
    int descriptors = 0;
    bool answered = false;
};

bool ValidCalls(ManagerProcess& manager)
{
    // Returns true only if every port answers with at least one Ethernet port. It stops at the
    // first port that fails, and an exception counts as no answer.
    try
    {
        for (int port : {manager.Port(), manager.SecondPort(), manager.MonitoringPort()})
        {
            if (EthernetPorts(port, 10000) == 0)
                return false;
        }
        return true;
    }
    catch (std::exception const&)
    {
        return false;
    }
}

void Print(char const* label, Figures const& f)
{
    std::printf("%-34s %8ld msgs %7.1f s  RSS start %7.1f MB peak %7.1f MB end %7.1f MB  fds %3d  valid call %s\n",
                label, f.messages, f.seconds, f.rssStart / 1024.0, f.rssPeak / 1024.0, f.rssEnd / 1024.0, f.descriptors,
                f.answered ? "yes" : "NO");
    std::fflush(stdout);
}

// count messages per port, each on a fresh connection, from one sender per port.
Figures Batch(ManagerProcess& manager, Hostile const& api, Hostile const& monitoring, long count)
{
    Figures f;
    pid_t const pid = manager.Pid();
    f.rssStart = StatusKiB(pid, "VmRSS:");
    // Only the sampler thread writes peak, so its compare-then-store does not race. Starting from
    // rssStart means a process that only shrinks reports its start as the peak.
    std::atomic<long> peak{f.rssStart};
    std::atomic<bool> done{false};
    std::thread sampler(
        [&]
        {
            while (!done)
            {
                long const rss = StatusKiB(pid, "VmRSS:");
                if (rss > peak)
                    peak = rss;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    auto const started = Clock::now();
    std::vector<std::thread> senders;
    for (auto [port, message] : {std::pair{manager.Port(), &api}, std::pair{manager.SecondPort(), &api},
                                 std::pair{manager.MonitoringPort(), &monitoring}})
    {
        // Structured bindings cannot be captured by name in C++17, so init-captures copy the port
        // and the message pointer.
        senders.emplace_back(
            [port = port, message = message, count]
            {
                for (long i = 0; i < count; ++i)
                {
                    int const fd = QorTest::ConnectLoopback(port);
                    // A refused connection is skipped but still counted in messages.
                    if (fd < 0)
                        continue;
                    Send(fd, message->bytes);
                    ::shutdown(fd, SHUT_WR);
                    char sink[256];
                    while (::recv(fd, sink, sizeof sink, 0) > 0)
                    {
                    }
                    ::close(fd);
                }
            });
    }
    for (auto& sender : senders)
        sender.join();
    f.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // For example, a count of 100000 gives 300000, refused connections included.
    f.messages = 3 * count;
    f.answered = ValidCalls(manager);
    // The sampler keeps running for one more second after the valid calls, so the peak covers them
    // and the end figures come later.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    done = true;
    sampler.join();
    f.rssPeak = peak;
    f.rssEnd = StatusKiB(pid, "VmRSS:");
    f.descriptors = Descriptors(pid);
    return f;
}

// Ten connections per API port, each holding a million-route announcement.
void HeldAnnouncements(ManagerProcess& manager)
{
    // Each connection sends only the 45-byte announcement and stays open, so whatever the manager
    // keeps for the announced list is held until the close. The RSS difference divided by the
    // connection count gives the cost per connection.
    long const before = StatusKiB(manager.Pid(), "VmRSS:");
    std::vector<int> held;
    for (int port : {manager.Port(), manager.SecondPort()})
    {
        for (int i = 0; i < 10; ++i)
        {
            int const fd = QorTest::ConnectLoopback(port);
            if (fd < 0)
                continue;
            Send(fd, MillionRoutes());
            held.push_back(fd);
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    long const holding = StatusKiB(manager.Pid(), "VmRSS:");
    std::printf("%-34s %zu connections  RSS before %.1f MB holding %.1f MB (+%.1f MB per connection)\n",
                "held million-route announcements", held.size(), before / 1024.0, holding / 1024.0,
                held.empty() ? 0.0 : (holding - before) / 1024.0 / static_cast<double>(held.size()));
    // Closing every held connection, then measuring after a second, shows how much memory the
    // manager gives back.
    for (int fd : held)
        ::close(fd);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::printf("%-34s RSS after closing %.1f MB\n", "", StatusKiB(manager.Pid(), "VmRSS:") / 1024.0);
    std::fflush(stdout);
}

// One byte every 5 s on the monitoring port; meanwhile a valid call there.
void Trickle(ManagerProcess& manager, int seconds)
{
    // Only the header goes out, one byte at a time, starting over after the last byte, so the
    // arguments are never complete.
    std::string const message = Bytes([](TBinaryProtocol& out) { Header(out, "Ethernet:GetEthInfo"); });
    int const fd = QorTest::ConnectLoopback(manager.MonitoringPort());
    auto const started = Clock::now();
    // -1 stands for a connection the manager did not close within the run.
    std::atomic<double> dropped{-1};
    std::thread trickler(
        [&]
        {
            std::size_t i = 0;
            while (Clock::now() - started < std::chrono::seconds(seconds))
            {
                if (::send(fd, message.data() + (i++ % message.size()), 1, MSG_NOSIGNAL) <= 0)
                    break;
                char byte;
                // The peer closing shows as end of stream within the pause.
                for (int k = 0; k < 50; ++k)
                {
                    ssize_t const n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
                    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                    {
                        dropped = std::chrono::duration<double>(Clock::now() - started).count();
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        });
    // The one-second wait lets the trickling connection start before the valid call.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    auto const callStarted = Clock::now();
    bool answered = false;
    try
    {
        // The timeout outlasts the trickle by five seconds: 30 seconds gives 35000. The measured
        // time then shows whether the trickler held up the call.
        answered = EthernetPorts(manager.MonitoringPort(), (seconds + 5) * 1000) > 0;
    }
    catch (std::exception const&)
    {
    }
    double const callSeconds = std::chrono::duration<double>(Clock::now() - callStarted).count();
    // Waits until the trickle runs out or the manager drops the connection.
    trickler.join();
    ::close(fd);
    std::printf("%-34s dropped after %s  monitoring call %s after %.1f s\n", "one byte every 5 s",
                dropped < 0 ? "never (within the run)" : (std::to_string(dropped.load()) + " s").c_str(),
                answered ? "answered" : "NOT answered", callSeconds);
    std::fflush(stdout);
}

} // namespace

namespace
{

void Usage(std::FILE* to)
{
    std::fprintf(to, "usage: manager-soak [MESSAGES [TRICKLE_SECONDS]]\n"
                     "  MESSAGES         hostile messages per batch and port (default 100000)\n"
                     "  TRICKLE_SECONDS  how long the one-byte-every-5-s sender runs, 0 for none (default 30)\n"
                     "QOR_MANAGER_PROGRAM selects another manager build.\n");
}

} // namespace

int main(int argc, char** argv)
{
    QorToolOptions::Tool const tool("manager-soak");
    long count = 100000;
    long trickle = 30;
    // Help is checked before parsing, so "-h" is never rejected as a bad number.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
    {
        Usage(stdout);
        return 0;
    }
    auto const arguments = tool.Arguments(argc, argv, 2);
    if (arguments.size() > 0)
        count = tool.Whole("MESSAGES", arguments[0], 0, 100000000);
    if (arguments.size() > 1)
        trickle = tool.Whole("TRICKLE_SECONDS", arguments[1], 0, 3600);
    tool.Program("QOR_MANAGER_PROGRAM", ManagerProcess::Program());
    ManagerWithBackend system;
    ManagerProcess& manager = system.manager;
    std::printf("manager %s, pid %d, RSS at start %.1f MB, %d descriptors\n", ManagerProcess::Program().c_str(),
                manager.Pid(), StatusKiB(manager.Pid(), "VmRSS:") / 1024.0, Descriptors(manager.Pid()));
    // The held announcements run first, on a fresh manager, before any batch has grown it.
    HeldAnnouncements(manager);
    auto const api = HostileMessages(true);
    auto const monitoring = HostileMessages(false);
    // Both lists come from HostileMessages with six entries in the same order, so index i pairs
    // each API message with its monitoring-port counterpart.
    for (std::size_t i = 0; i < api.size(); ++i)
    {
        Print(api[i].label, Batch(manager, api[i], monitoring[i], count));
    }
    if (trickle > 0)
        Trickle(manager, static_cast<int>(trickle));
    // VmHWM is the highest RSS the kernel saw over the process's life, including peaks the 20 ms
    // sampler may have missed.
    std::printf("RSS at end %.1f MB (high-water %.1f MB), %d descriptors\n",
                StatusKiB(manager.Pid(), "VmRSS:") / 1024.0, StatusKiB(manager.Pid(), "VmHWM:") / 1024.0,
                Descriptors(manager.Pid()));
    auto const stopped = Clock::now();
    // Times how long the manager takes to exit on SIGTERM after the load just applied.
    manager.Terminate(std::chrono::seconds(60));
    std::printf("SIGTERM to exit %.1f s\n", std::chrono::duration<double>(Clock::now() - stopped).count());
    return 0;
}
