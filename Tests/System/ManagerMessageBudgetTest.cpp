// The manager's memory under connections that each hold an unfinished call of
// many empty elements: 32 multicast routes of 65,000 empty interface names,
// 8.3 MB on the wire, some 66 MB once built. The element budget of one message
// refuses such a call long before that.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>

#include "Support/ManagerWithBackend.h"
#include "Support/ProcessStatus.h"
#include "Support/ServiceProbes.h"
#include "Support/TamperingPeer.h"
#include "Support/WaitUntil.h"

namespace
{

using namespace QorSystemTest;
namespace P = apache::thrift::protocol;
using QorTest::StatusKiB;

// McRoute.DeleteByRoute of 32 routes of 65,000 empty names, of which only the
// first `sent` routes come (the last without its end).
std::string UnfinishedDeleteByRoute(int sent)
{
    return QorTest::TamperingPeer::Message(
        [sent](P::TBinaryProtocol& out)
        {
            out.writeMessageBegin("McRoute:DeleteByRoute", P::T_CALL, 1);
            out.writeFieldBegin("", P::T_STRUCT, 1);
            out.writeFieldStop();
            out.writeFieldBegin("", P::T_LIST, 2);
            out.writeListBegin(P::T_STRUCT, 32);
            for (int route = 0; route < sent; ++route)
            {
                if (route > 0)
                {
                    out.writeFieldStop();
                }
                out.writeFieldBegin("", P::T_LIST, 2);
                out.writeListBegin(P::T_STRING, 65000);
                for (int name = 0; name < 65000; ++name)
                {
                    out.writeString(std::string());
                }
            }
        });
}

class HeldConnection
{
public:
    explicit HeldConnection(int port)
        : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~HeldConnection() { ::close(m_fd); }
    HeldConnection(HeldConnection const&) = delete;
    HeldConnection& operator=(HeldConnection const&) = delete;

    bool Connected() const { return m_connected; }
    // Sends what the manager takes; it may close the connection before the end.
    void Send(std::string const& bytes) const
    {
        std::size_t sent = 0;
        while (sent < bytes.size())
        {
            ssize_t const n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
            {
                return;
            }
            sent += static_cast<std::size_t>(n);
        }
    }
    // True once the manager has closed the connection, waiting at most `wait`.
    bool ClosedByManager(std::chrono::seconds wait) const
    {
        timeval timeout{static_cast<time_t>(wait.count()), 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char sink[512];
        for (;;)
        {
            ssize_t const n = ::recv(m_fd, sink, sizeof sink, 0);
            if (n == 0 || (n < 0 && errno == ECONNRESET))
            {
                return true;
            }
            if (n < 0)
            {
                return false;
            }
        }
    }

private:
    int m_fd;
    bool m_connected = false;
};

// All 32 routes: refused at the route that passes the budget. Eight routes,
// just within the budget: held until the message deadline.
class ManagerMessageBudgetTest : public ::testing::TestWithParam<int>
{
};

TEST_P(ManagerMessageBudgetTest, TenHeldCallsOfEmptyNamesStayUnder32MBEach)
{
    ManagerWithBackend system;
    pid_t const pid = system.manager.Pid();
    std::string const message = UnfinishedDeleteByRoute(GetParam());
    ASSERT_LT(message.size(), 8u * 1024 * 1024) << "within the message size limit";

    long const before = StatusKiB(pid, "VmRSS:");
    std::vector<std::unique_ptr<HeldConnection>> held;
    for (int i = 0; i < 10; ++i)
    {
        held.push_back(std::make_unique<HeldConnection>(system.manager.Port()));
        ASSERT_TRUE(held.back()->Connected());
    }
    std::vector<std::thread> senders;
    for (auto const& connection : held)
    {
        senders.emplace_back([&connection, &message] { connection->Send(message); });
    }
    for (auto& sender : senders)
    {
        sender.join();
    }
    // Refused, or at the latest dropped at the message deadline.
    for (auto const& connection : held)
    {
        EXPECT_TRUE(connection->ClosedByManager(std::chrono::seconds(30)));
    }
    long const peak = StatusKiB(pid, "VmHWM:");
    double const perConnectionMB = (peak - before) / 1024.0 / static_cast<double>(held.size());
    std::cout << GetParam() << " routes sent: manager RSS before " << before / 1024 << " MB, peak " << peak / 1024
              << " MB, " << perConnectionMB << " MB per held connection" << std::endl;
    EXPECT_LT(perConnectionMB, 32.0);
    EXPECT_GT(EthernetPorts(system.manager.Port(), 10000), 0u);
}

INSTANTIATE_TEST_SUITE_P(Routes, ManagerMessageBudgetTest, ::testing::Values(32, 8),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Of" + std::to_string(info.param) + "Routes"; });

} // namespace
