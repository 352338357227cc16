/*
 * Feeds a running server malformed bytes, stalled connections, a busy port and an exhausted
 * descriptor table, and after each case checks that a normal Config call still succeeds. The
 * parameterized suite runs every case against two servers, both built by Start from a fresh
 * FakeFacade and a free port: the thread-pool server with all services and the monitoring server.
 * Hostile byte streams come from writing through a Thrift binary protocol into a memory buffer,
 * which lets the test emit lengths and headers that a generated client would not. A separate test
 * destroys a server while client threads keep calling it.
 */
#include "ServerTestSupport.h"

#include "Config.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Qor::ZarnUboSwitchService::Server::Testing
{
namespace
{

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

// Bytes as a peer writing them with a binary protocol (which checks nothing) would send.
std::string Written(const std::function<void(TBinaryProtocol&)>& write)
{
    // The protocol writes into this shared buffer, and whatever the callback left in it becomes
    // the bytes to send.
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    write(protocol);
    return buffer->getBufferAsString();
}

// Starts a call message and its argument struct but writes no fields, no stop marker and no end,
// so callers append what follows.
std::string CallStart(const std::string& name)
{
    return Written(
        [&](TBinaryProtocol& p)
        {
            // The part of the name before the colon selects the service, as in "Config:Reset"; the
            // sequence id is 1.
            p.writeMessageBegin(name, apache::thrift::protocol::T_CALL, 1);
            p.writeStructBegin("args");
        });
}

template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    // N counts the literal's terminating null, so N - 1 keeps every byte, including embedded zeros
    // that a C-string constructor would stop at.
    return std::string(text, N - 1);
}

struct HostileInput
{
    // Label passed to SCOPED_TRACE, so a failure names the input that caused it.
    const char* what;
    std::string bytes;
};

// Each entry is a byte stream that must make the server drop only that one connection.
std::vector<HostileInput> HostileInputs()
{
    return {
        {"garbage", Bytes("AAAA\x01\x02garbage that is no message at all\xff\xfe")},
        {"unknown protocol version", Bytes("\x80\x07\x00\x01\x00\x00\x00\x01x")},
        {"huge method name", Written(
                                 [](TBinaryProtocol& p)
                                 {
                                     p.writeI32(static_cast<int32_t>(0x80010001));
                                     // A name length of the largest positive 32-bit value, with no
                                     // name bytes after it.
                                     p.writeI32(0x7fffffff);
                                 })},
        {"huge list",
         CallStart("Ethernet:GetEthInfo") + Written(
                                                [](TBinaryProtocol& p)
                                                {
                                                    p.writeFieldBegin("EthList", apache::thrift::protocol::T_LIST, 2);
                                                    // The declared element count is far beyond the bytes
                                                    // that follow, which are none.
                                                    p.writeListBegin(apache::thrift::protocol::T_STRING, 0x7fffffff);
                                                })},
        {"huge string", CallStart("Interfaces:SetDescription") +
                            Written(
                                [](TBinaryProtocol& p)
                                {
                                    p.writeFieldBegin("IfName", apache::thrift::protocol::T_STRING, 2);
                                    // The length prefix promises almost 2 GiB of string, but
                                    // nothing follows.
                                    p.writeI32(0x7ffffff0);
                                })},
        {"huge map in an unknown field",
         CallStart("Config:Reset") + Written(
                                         [](TBinaryProtocol& p)
                                         {
                                             // The field is labelled unknown, so the server cannot
                                             // read it as an argument and must pass over a map
                                             // whose declared size is far beyond the stream.
                                             p.writeFieldBegin("x", apache::thrift::protocol::T_MAP, 99);
                                             p.writeMapBegin(apache::thrift::protocol::T_I32,
                                                             apache::thrift::protocol::T_I32, 0x7fffffff);
                                         })},
        {"call without a service name", CallStart("GetIfList") + Written(
                                                                     [](TBinaryProtocol& p)
                                                                     {
                                                                         // A complete call in every other respect, so only
                                                                         // the missing service prefix can make it fail.
                                                                         p.writeFieldStop();
                                                                         p.writeStructEnd();
                                                                         p.writeMessageEnd();
                                                                     })},
    };
}

// The server answers a normal call.
void ExpectServing(int port)
{
    // A fresh connection each time shows that the listener still accepts, not just that an older
    // connection survived.
    Connection connection(port);
    std::string comment;
    // GetConfigComment is used because the fake answers it with a fixed, non-empty text.
    connection.Make<QorSwitchApi::ConfigClient>("Config").GetConfigComment(comment, QorSwitchApi::Header_t(),
                                                                           QorSwitchApi::ConfigFile_t());
    EXPECT_EQ("a comment", comment);
}

// Selects which server the parameterized suite starts.
enum class Form
{
    ThreadPool,
    Monitoring
};

class RobustnessTest : public ::testing::TestWithParam<Form>
{
protected:
    // Both forms share the fake and the port and receive idleMs; the thread-pool form is also
    // given 1 and 2 as its pool arguments, so few workers exist to tie up.
    std::unique_ptr<ServerThread> Start(int idleMs)
    {
        if (GetParam() == Form::Monitoring)
        {
            return Servers::Monitoring(m_facade, m_port, idleMs);
        }
        return Servers::All(m_facade, m_port, 1, 2, idleMs);
    }

    std::shared_ptr<FakeFacade> m_facade = std::make_shared<FakeFacade>();
    int m_port = FreePort();
};

TEST_P(RobustnessTest, HostileInputEndsOnlyItsOwnConnection)
{
    auto server = Start(ZarnUboSwitchThreadPoolServerFactory::DefaultConnectionIdleTimeoutMs);
    ExpectServing(m_port);
    for (const auto& input : HostileInputs())
    {
        // Tags any failure below with the input's label.
        SCOPED_TRACE(input.what);
        RawConnection raw(m_port);
        raw.Send(input.bytes);
        // The server must close the hostile connection itself rather than leave it open.
        EXPECT_TRUE(raw.ClosedByServer());
        ExpectServing(m_port);
    }
    {
        SCOPED_TRACE("truncated call");
        auto const call =
            CallStart("Config:GetConfigComment") +
            Written([](TBinaryProtocol& p) { p.writeFieldBegin("file", apache::thrift::protocol::T_STRUCT, 2); });
        RawConnection raw(m_port);
        // Sends all but the last three bytes of the field header, so the server is left mid-read
        // when raw goes out of scope.
        raw.Send(call.substr(0, call.size() - 3));
    }
    ExpectServing(m_port);

    Connection connection(m_port);
    try
    {
        // A well-formed call to a service name the server does not register; the error text must
        // name that service.
        connection.Make<QorSwitchApi::ConfigClient>("NoSuchService").Reset(QorSwitchApi::Header_t());
        ADD_FAILURE() << "served";
    }
    catch (const TApplicationException& e)
    {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Unknown service: NoSuchService"));
    }
    ExpectServing(m_port);
    // Every ExpectServing above adds one GetConfigComment entry, so any other name means a hostile
    // input reached the facade.
    for (const auto& call : m_facade->Calls())
    {
        EXPECT_EQ("GetConfigComment", call); // nothing else reached the facade
    }
}

TEST_P(RobustnessTest, IdleAndStalledConnectionsBeyondTheWorkersLeaveTheServerServing)
{
    // A 300 ms idle timeout is used here instead of the default.
    auto server = Start(300);
    ExpectServing(m_port);
    // More connections than workers, each stopped in the middle of a call (the server
    // socket defers accepting a connection until its first byte).
    std::vector<std::unique_ptr<RawConnection>> stalled;
    // Five stalled connections, while the thread-pool form was given 2 as its larger pool
    // argument.
    for (int i = 0; i < 5; ++i)
    {
        stalled.push_back(std::make_unique<RawConnection>(m_port));
        stalled.back()->Send(CallStart("Config:Reset"));
    }
    ExpectServing(m_port);
}

TEST_P(RobustnessTest, PortInUseIsRetriedUntilItIsFree)
{
    // The port is bound and listened on first, so the server's first attempts to bind it fail.
    int const blocker = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    ASSERT_EQ(0, ::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, ::listen(blocker, 1));

    // Start returns while the port is still held, and the blocker is closed only after the sleep
    // below.
    auto server = Start(ZarnUboSwitchThreadPoolServerFactory::DefaultConnectionIdleTimeoutMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(800)); // several failed attempts
    ::close(blocker);
    // Success here shows that the server kept retrying after the port became free.
    ExpectServing(m_port);
}

// Counts the entries in this process's descriptor listing. The count also includes "." and "..",
// plus the descriptor opendir holds, so it is slightly above the number of open descriptors. It is
// zero if the directory cannot be opened.
int OpenDescriptors()
{
    int count = 0;
    if (DIR* directory = ::opendir("/proc/self/fd"))
    {
        while (::readdir(directory))
        {
            ++count;
        }
        ::closedir(directory);
    }
    return count;
}

TEST_P(RobustnessTest, RunningOutOfFileDescriptorsOnceLeavesTheServerServing)
{
    auto server = Start(ZarnUboSwitchThreadPoolServerFactory::DefaultConnectionIdleTimeoutMs);
    ExpectServing(m_port);

    rlimit original{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_NOFILE, &original));
    rlimit tight = original;
    // The limit is set 16 above the current count, so only a few descriptors remain for the loop
    // below to take.
    tight.rlim_cur = static_cast<rlim_t>(OpenDescriptors() + 16);
    // Stdout is captured from here on so that the server's accept() message can be checked at the
    // end.
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &tight));
    // A client socket is made first; then every descriptor left is taken, so that the
    // server finds none for the connection.
    int const client = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    std::vector<int> taken;
    for (int round = 0; round < 3; ++round)
    {
        // The server may still be closing the connections of the calls before.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Opens /dev/null until open fails, which happens once the lowered limit is reached.
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY))
        {
            taken.push_back(fd);
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    // The kernel completes the TCP handshake through the listen queue, so connect succeeds even
    // though the server cannot get a descriptor to accept with.
    EXPECT_EQ(0, ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    // The server socket defers accepting a connection until its first byte.
    EXPECT_EQ(1, ::send(client, "\x80", 1, MSG_NOSIGNAL));
    // Gives the server time to attempt accept and fail while no descriptor is free.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int fd : taken)
    {
        ::close(fd);
    }
    ::close(client);
    // The limit is restored before the check, so the connection made by ExpectServing can get a
    // descriptor.
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &original));
    ExpectServing(m_port);
    auto const output = testing::internal::GetCapturedStdout();
    // The server must have reported the failed accept() on stdout.
    EXPECT_NE(std::string::npos, output.find("accept()")) << output;
}

// Names the two instances ThreadPool and Monitoring in the test output.
INSTANTIATE_TEST_SUITE_P(Servers, RobustnessTest, ::testing::Values(Form::ThreadPool, Form::Monitoring),
                         [](const ::testing::TestParamInfo<Form>& info)
                         { return info.param == Form::ThreadPool ? "ThreadPool" : "Monitoring"; });

// Clients come and go while the pool grows and shrinks and the server is destroyed under them.
TEST(ServerShutdownTest, DestroyingAServerUnderLoadEndsCleanly)
{
    auto facade = std::make_shared<FakeFacade>();
    // A 2 ms delay on every call keeps workers busy, so the server is destroyed while calls are
    // still in flight.
    facade->Delay(std::chrono::milliseconds(2));
    for (int round = 0; round < 3; ++round)
    {
        int const port = FreePort();
        // The pool arguments are 1 and 3, so six clients put pressure on the pool.
        auto server = Servers::All(facade, port, 1, 3);
        ExpectServing(port);
        std::atomic<bool> running{true};
        std::atomic<int> answered{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < 6; ++i)
        {
            clients.emplace_back(
                [&]
                {
                    while (running)
                    {
                        try
                        {
                            Connection connection(port, 2000, std::chrono::milliseconds(0));
                            connection.Make<QorSwitchApi::ConfigClient>("Config").LoadFactoryDefault(
                                QorSwitchApi::Header_t());
                            ++answered;
                        }
                        catch (const std::exception&)
                        {
                            // Failed or refused connections are expected while the server starts
                            // or goes away; the client waits 5 ms and tries again.
                            std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        }
                    }
                });
        }
        // Waits for more than 30 answers, up to 20 s and polling every 10 ms, so that destruction
        // hits a loaded server.
        WaitUntil([&] { return answered > 30; }, std::chrono::seconds(20), std::chrono::milliseconds(10));
        // The server is destroyed while running is still true, so clients keep calling during
        // shutdown; the round passes only if the reset returns and every thread joins.
        server.reset();
        running = false;
        for (auto& client : clients)
        {
            client.join();
        }
        // The result of WaitUntil is not checked above, so the count is asserted here.
        EXPECT_GT(answered, 30);
    }
}

} // namespace
} // namespace Qor::ZarnUboSwitchService::Server::Testing
