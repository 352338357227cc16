// The manager under hostile clients and a slow backend: headers that would
// load out-of-range values, a client trickling bytes, a call whose caller has
// given up, and SIGTERM with calls queued behind a slow one.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <thrift/Thrift.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "QorSwitchApi/Config.h"
#include "QorSwitchApi/Ethernet.h"
#include "Support/ManagerWithBackend.h"
#include "Support/ServiceProbes.h"
#include "Support/SwitchClients.h"
#include "Support/WaitUntil.h"

using namespace QorSystemTest;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Clock = std::chrono::steady_clock;
namespace P = apache::thrift::protocol;

namespace
{

constexpr char const ClosingZero[] = "--- The End With Exit Code: (0) ---\n";

bool EndsWith(std::string const& text, std::string const& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), std::string::npos, end) == 0;
}

// A plain TCP connection to the manager, for bytes no client would send.
class RawSocket
{
public:
    explicit RawSocket(int port)
        : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            ADD_FAILURE() << "connect to " << port << " failed";
        }
    }
    ~RawSocket() { ::close(m_fd); }
    RawSocket(RawSocket const&) = delete;
    RawSocket& operator=(RawSocket const&) = delete;

    bool Send(std::string const& bytes) const
    {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // True once the manager has closed the connection (no reply expected).
    bool ClosedByPeer(std::chrono::milliseconds wait) const
    {
        timeval timeout{static_cast<time_t>(wait.count() / 1000), static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char sink[512];
        for (;;)
        {
            ssize_t const n = ::recv(m_fd, sink, sizeof sink, 0);
            if (n == 0)
                return true;
            if (n < 0)
                return errno == ECONNRESET;
        }
    }

private:
    int m_fd;
};

std::string Bytes(std::function<void(P::TBinaryProtocol&)> const& write)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    P::TBinaryProtocol out(buffer);
    write(out);
    return buffer->getBufferAsString();
}

// A call header and the empty Header_t argument; type is a plain number.
void Call(P::TBinaryProtocol& out, std::string const& name, int32_t type = P::T_CALL)
{
    out.writeI32(static_cast<int32_t>(0x80010000u) | type);
    out.writeString(name);
    out.writeI32(1);
    out.writeFieldBegin("", P::T_STRUCT, 1);
    out.writeFieldStop();
}

std::string GetHardwareDescError(int port, int receiveTimeoutMs = 60000)
{
    QorSwitchApi::Header_t const header;
    return ApplicationError<QorSwitchApi::EthernetClient>(
        port, "Ethernet",
        [&](QorSwitchApi::EthernetClient& c)
        {
            std::vector<QorSwitchApi::HwDesc_t> descs;
            c.GetHardwareDesc(descs, header);
        },
        receiveTimeoutMs);
}

} // namespace

// Every port drops a connection with such a header and goes on serving; an
// unnamed enum value in a valid call is refused with an error for the caller.
TEST(ManagerHardeningTest, HostileHeadersAreDroppedOnEveryPortAndTheManagerServesOn)
{
    ManagerWithBackend system;
    struct Hostile
    {
        char const* label;
        std::string bytes;
    };
    std::vector<Hostile> const hostile = {
        {"message type 0xFF", Bytes([](auto& out) { Call(out, "Ethernet:GetEthInfo", 0xFF); })},
        {"message type 9", Bytes([](auto& out) { Call(out, "Config:ListConfigFile", 9); })},
        {"unversioned header", Bytes(
                                   [](auto& out)
                                   {
                                       out.writeString(std::string("Ethernet:GetEthInfo"));
                                       out.writeByte(P::T_CALL);
                                       out.writeI32(1);
                                   })},
        {"unknown field type", Bytes(
                                   [](auto& out)
                                   {
                                       Call(out, "Ethernet:GetEthInfo");
                                       out.writeByte(static_cast<int8_t>(0xEE));
                                   })},
        {"a million port names in 45 bytes", Bytes(
                                                 [](auto& out)
                                                 {
                                                     Call(out, "Ethernet:GetEthInfo");
                                                     out.writeFieldBegin("", P::T_LIST, 2);
                                                     out.writeByte(P::T_STRING);
                                                     out.writeI32(1000000);
                                                 })},
    };
    for (int port : {system.manager.Port(), system.manager.SecondPort(), system.manager.MonitoringPort()})
    {
        for (auto const& message : hostile)
        {
            SCOPED_TRACE(std::string(message.label) + " on port " + std::to_string(port));
            RawSocket socket(port);
            ASSERT_TRUE(socket.Send(message.bytes));
            EXPECT_TRUE(socket.ClosedByPeer(std::chrono::seconds(20)));
        }
        // An enum value without a name passes as a number: answered or refused
        // with an application exception, never a dropped connection.
        QorSwitchApi::Header_t const header;
        EXPECT_NO_THROW(ApplicationError<QorSwitchApi::ConfigClient>(
            port, "Config",
            [&](QorSwitchApi::ConfigClient& c)
            {
                std::vector<QorSwitchApi::ConfigFile_t> files;
                c.ListConfigFile(files, header, static_cast<QorSwitchApi::ConfigType_t::type>(100));
            }));
        EXPECT_GT(EthernetPorts(port), 0u);
    }
}

// One byte a second keeps the monitoring server's only thread unless the
// message has a deadline: the trickler is dropped within it, the call waiting
// behind it is answered, and a client idle between calls keeps its connection.
TEST(ManagerHardeningTest, TricklingSenderIsDroppedWithinTheMessageDeadline)
{
    ManagerWithBackend system;
    ServiceConnection<QorSwitchApi::EthernetClient> idle(system.manager.Port(), "Ethernet");
    QorSwitchApi::Header_t const header;
    std::vector<QorSwitchApi::EthInfo_t> ports;
    idle->GetEthInfo(ports, header, {"eth1/1"});

    std::string const message = Bytes(
        [](auto& out)
        {
            Call(out, "Ethernet:GetEthInfo");
            out.writeFieldBegin("", P::T_LIST, 2);
            out.writeByte(P::T_STRING);
            out.writeI32(1);
            out.writeString(std::string("eth1/1"));
            out.writeFieldStop();
        });
    RawSocket trickler(system.manager.MonitoringPort());
    auto const started = Clock::now();
    std::atomic<bool> dropped{false};
    std::atomic<double> droppedAfter{0};
    std::thread trickle(
        [&]
        {
            for (std::size_t i = 0; i < message.size(); ++i)
            {
                if (!trickler.Send(message.substr(i, 1)) || trickler.ClosedByPeer(std::chrono::seconds(1)))
                {
                    dropped = true;
                    droppedAfter = std::chrono::duration<double>(Clock::now() - started).count();
                    return;
                }
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_GT(EthernetPorts(system.manager.MonitoringPort(), 60000), 0u);
    trickle.join();

    ASSERT_TRUE(dropped) << "the whole message trickled in";
    // Generous: the deadline is 10 s; the trickle would have taken over 40 s.
    EXPECT_LT(droppedAfter.load(), 25.0);
    EXPECT_TRUE(QorTest::WaitUntil(
        [&] { return system.manager.Output().find("not complete within 10000 ms") != std::string::npos; },
        std::chrono::seconds(5)))
        << system.manager.Output();

    // Idle far beyond the message deadline, the connection still serves.
    idle->GetEthInfo(ports, header, {"eth1/1"});
    EXPECT_FALSE(ports.empty());
}

// The caller of the call queued behind a slow one is told it timed out at the
// business wait (30 s); when the processor reaches that call it is aborted,
// so the backend never sees it.
TEST(ManagerHardeningTest, CallWhoseCallerWasToldItTimedOutNeverReachesTheBackend)
{
    ManagerWithBackend system(Launch({"remote_ms_receive_timeout:50000"}));
    system.backend->Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Delay(34000).Only(1));
    std::thread slow(
        [&]
        {
            try
            {
                EthernetPorts(system.manager.Port(), 60000);
            }
            catch (...)
            {
            }
        });
    system.backend->Control().WaitForCall("Ethernet", "GetEthInfo", std::chrono::seconds(20));

    std::string const error = GetHardwareDescError(system.manager.SecondPort());
    EXPECT_EQ(error.rfind("TApplicationException: ", 0), 0u) << error;
    slow.join();
    // The processor has reached the abandoned call by now.
    EXPECT_GT(EthernetPorts(system.manager.Port()), 0u);
    EXPECT_TRUE(system.backend->Control().Calls("Ethernet", "GetHardwareDesc").empty());

    EXPECT_EQ(GetHardwareDescError(system.manager.Port()), "(no exception)");
    EXPECT_EQ(system.backend->Control().Calls("Ethernet", "GetHardwareDesc").size(), 1u);
}

// SIGTERM with calls queued behind a slow one: those are aborted, the running
// one ends by its own time, and the manager exits soon after with its closing
// line. Without the aborts it would run the queued calls one by one first.
TEST(ManagerHardeningTest, SigtermAbortsQueuedCallsAndExitsSoonAfterTheRunningOne)
{
    ManagerWithBackend system(Launch({"remote_ms_receive_timeout:20000"}));
    system.backend->Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Delay(5000));
    std::vector<std::thread> clients;
    clients.emplace_back(
        [&]
        {
            try
            {
                EthernetPorts(system.manager.Port(), 60000);
            }
            catch (...)
            {
            }
        });
    system.backend->Control().WaitForCall("Ethernet", "GetEthInfo", std::chrono::seconds(20));
    for (int k = 0; k < 12; ++k)
    {
        int const port = k % 2 ? system.manager.Port() : system.manager.SecondPort();
        clients.emplace_back(
            [port]
            {
                try
                {
                    EthernetPorts(port, 60000);
                }
                catch (...)
                {
                }
            });
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));

    auto const signalled = Clock::now();
    auto const ending = system.manager.Terminate(std::chrono::seconds(120));
    auto const took = Clock::now() - signalled;
    for (auto& client : clients)
        client.join();

    ASSERT_TRUE(ending.ended);
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_TRUE(EndsWith(system.manager.Output(), ClosingZero));
    // Generous: the running call has at most 4 s left; twelve queued calls
    // would have taken a minute.
    EXPECT_LT(took, std::chrono::seconds(20));
    EXPECT_EQ(system.backend->Control().Calls("Ethernet", "GetEthInfo").size(), 1u);
}
