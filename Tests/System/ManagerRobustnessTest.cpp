// Bad peers: malformed or oversized messages, unknown names, idle
// connections, and running out of descriptors leave the manager serving.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "QorSwitchApi/Ethernet.h"
#include "Support/ManagerWithBackend.h"
#include "Support/RawConnection.h"
#include "Support/ServiceProbes.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;

namespace
{

using QorTest::RawConnection;
// The manager may refuse a connection; the tests look at Connected().
constexpr auto Report = RawConnection::OnRefusal::Report;

// Encodes the value big-endian, the byte order Thrift's binary protocol uses for integers; on a
// little-endian host htonl reverses the bytes.
std::string I32(std::uint32_t value)
{
    std::uint32_t const wire = htonl(value);
    return std::string(reinterpret_cast<char const*>(&wire), 4);
}
std::string Byte(int value)
{
    return std::string(1, static_cast<char>(value));
}
// High byte first, so I16(1) gives the bytes 0x00 0x01.
std::string I16(std::uint16_t value)
{
    return Byte(value >> 8) + Byte(value & 0xFF);
}

// Binary protocol, strict: a call of name with sequence number 1.
std::string CallBegin(std::string const& name)
{
    // The first word carries the strict version 0x8001 in its high half and message type 1 (call)
    // in its low half. Then come the name's length, the name itself and sequence number 1. The
    // argument struct is left open for the caller to append.
    return I32(0x80010001u) + I32(static_cast<std::uint32_t>(name.size())) + name + I32(1);
}
// GetEthInfo's arguments up to the list of port names: header {} then list<string>.
std::string GetEthInfoArgumentsUpToList(std::uint32_t elements)
{
    // Field 1 is a struct (12) holding only a stop byte. Field 2 is a list (15) of strings (11)
    // with the given element count. No elements follow, so each bad input can supply too few,
    // oversized or none.
    return Byte(12) + I16(1) + Byte(0) + Byte(15) + I16(2) + Byte(11) + I32(elements);
}

std::string Repeat(std::string const& part, int times)
{
    std::string all;
    for (int k = 0; k < times; ++k)
        all += part;
    return all;
}

// One malformed message, with the label the assertions print when it breaks the manager.
struct BadInput
{
    std::string what;
    std::string bytes;
};

std::vector<BadInput> BadInputs()
{
    std::string const call = CallBegin("Ethernet:GetEthInfo");
    // Each entry ends early or claims a size it never delivers. "truncated call" announces three
    // names and a six-byte string but sends only four bytes. 0xFFFFFFF0 and 0x80000000 read as
    // negative 32-bit lengths. "deep nesting" opens 5000 structs, each as field 1 of the one
    // before. In the last entry, 19 is the length of Ethernet:GetEthInfo and type 2 marks a reply.
    return {
        {"garbage", std::string(300, 'A')},
        {"zeros", std::string(64, '\0')},
        {"truncated call", call + GetEthInfoArgumentsUpToList(3) + I32(6) + "eth1"},
        {"huge name length", I32(0x80010001u) + I32(0x7FFFFFF0u) + "Eth"},
        {"huge unversioned name", I32(0x7FFFFFF0u) + "Ethernet"},
        {"negative name length", I32(0x80010001u) + I32(0xFFFFFFF0u)},
        {"huge list", call + GetEthInfoArgumentsUpToList(0x7FFFFFFFu) + I32(4) + "eth1"},
        {"negative list size", call + GetEthInfoArgumentsUpToList(0x80000000u)},
        {"huge string", call + GetEthInfoArgumentsUpToList(1) + I32(0x7FFFFFF0u) + "eth1"},
        {"deep nesting", call + Repeat(Byte(12) + I16(1), 5000)},
        {"unknown service", CallBegin("Nope:GetEthInfo") + Byte(0)},
        {"unknown method", CallBegin("Ethernet:Nope") + Byte(0)},
        {"no service name", CallBegin("GetEthInfo") + Byte(0)},
        {"reply instead of call", I32(0x80010002u) + I32(19) + "Ethernet:GetEthInfo" + I32(1) + Byte(0)},
    };
}

// Tries a call until one works or the bound passes.
bool EventuallyServes(int port, std::chrono::seconds bound)
{
    // The steady clock keeps changes to the wall clock from stretching or cutting the bound.
    auto const deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline)
    {
        // While the manager recovers, a call may be refused or time out and throw; any exception
        // counts as one failed try.
        try
        {
            if (EthernetPorts(port, 10000) > 0)
                return true;
        }
        catch (...)
        {
        }
        // A short pause between tries, so a manager that is still short of descriptors is not
        // hammered.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

} // namespace

// On each of the three ports, each bad input goes out on a fresh connection. The inner scope
// closes that connection before the checks. The manager must then still be running and must answer
// a valid call on the same port.
TEST(ManagerRobustnessTest, MalformedMessagesLeaveEveryPortServing)
{
    ManagerWithBackend system;
    for (int const port : {system.manager.Port(), system.manager.SecondPort(), system.manager.MonitoringPort()})
    {
        for (auto const& input : BadInputs())
        {
            {
                RawConnection connection(port, Report);
                ASSERT_TRUE(connection.Connected()) << input.what;
                connection.Send(input.bytes);
            }
            // The manager's output is printed on failure to show why the process ended.
            ASSERT_TRUE(system.manager.Running()) << input.what << "\n" << system.manager.Output();
            EXPECT_GT(EthernetPorts(port), 0u) << input.what << " on " << port;
        }
    }
    EXPECT_TRUE(system.manager.Running());
}

TEST(ManagerRobustnessTest, UnknownNamesAreAnsweredWithAnException)
{
    ManagerWithBackend system;
    QorSwitchApi::Header_t const header;
    // "ethernet" differs from the served name only in case, and "" is no name at all; all three
    // must be refused.
    for (std::string const service : {"Nope", "", "ethernet"})
    {
        auto const text = ApplicationError<QorSwitchApi::EthernetClient>(system.manager.Port(), service,
                                                                         [&](QorSwitchApi::EthernetClient& c)
                                                                         {
                                                                             std::vector<QorSwitchApi::EthInfo_t> ports;
                                                                             c.GetEthInfo(ports, header, {});
                                                                         });
        // rfind starting at position 0 can only match at the very start, so this checks for a
        // prefix.
        EXPECT_EQ(text.rfind("TApplicationException: ", 0), 0u) << service << ": " << text;
    }
    // A peer that waits for the answer to an unknown method gets one.
    RawConnection connection(system.manager.SecondPort(), Report);
    // The trailing stop byte completes the empty argument struct, so the manager has a whole
    // message to answer.
    connection.Send(CallBegin("Ethernet:Nope") + Byte(0));
    // Reads the reply until the unknown method's name shows up in it.
    EXPECT_NE(connection.ReadUntil("Nope").find("Nope"), std::string::npos);
    EXPECT_GT(EthernetPorts(system.manager.Port()), 0u);
}

TEST(ManagerRobustnessTest, MoreIdleConnectionsThanWorkers)
{
    // The pool starts with one worker and may grow to two, so the three silent connections on the
    // first port outnumber its workers.
    ManagerWithBackend system(Launch({"initial_thread_pool_size:1", "maximum_thread_pool_size:2"}));
    std::vector<RawConnection> idle;
    for (int k = 0; k < 3; ++k)
        idle.emplace_back(system.manager.Port(), Report);
    idle.emplace_back(system.manager.MonitoringPort(), Report);
    for (auto const& connection : idle)
        ASSERT_TRUE(connection.Connected());

    // The other pool is not affected at all.
    EXPECT_GT(EthernetPorts(system.manager.SecondPort()), 0u);
    // The ports whose workers (or single connection) the silent peers hold still answer.
    EXPECT_GT(EthernetPorts(system.manager.MonitoringPort(), 150000), 0u);
    // The long second argument lets the call wait while the silent peers hold the workers.
    EXPECT_GT(EthernetPorts(system.manager.Port(), 150000), 0u);
    EXPECT_TRUE(system.manager.Running());
}

TEST(ManagerRobustnessTest, RunningOutOfDescriptorsOnce)
{
    ManagerLaunch launch;
    // With only 64 open files allowed, the 120 connections below exhaust the manager's
    // descriptors.
    launch.maximumOpenFiles = 64;
    ManagerWithBackend system(launch);
    ASSERT_GT(EthernetPorts(system.manager.Port()), 0u);

    {
        std::vector<RawConnection> flood;
        for (int k = 0; k < 120; ++k)
            flood.emplace_back(k % 2 ? system.manager.Port() : system.manager.SecondPort(), Report);
        // The connections stay open for two seconds so the manager meets the limit while they are
        // held; leaving the scope closes all of them.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ASSERT_TRUE(system.manager.Running()) << system.manager.Output();
    }
    // Once the peers are gone the descriptors come back, and so does serving.
    EXPECT_TRUE(EventuallyServes(system.manager.Port(), std::chrono::seconds(60))) << system.manager.Output();
    EXPECT_TRUE(EventuallyServes(system.manager.SecondPort(), std::chrono::seconds(60)));
    // The monitoring port was not flooded, but it shares the same descriptor limit, so it is
    // checked too.
    EXPECT_TRUE(EventuallyServes(system.manager.MonitoringPort(), std::chrono::seconds(60)));
    EXPECT_TRUE(system.manager.Running());
}
