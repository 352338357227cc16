// Size limits against a real loopback server: announced sizes that would
// exhaust memory, a single message above the maximum, and a long-lived
// connection carrying far more than the maximum in many small messages.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <thrift/transport/TTransportException.h>

#include "Config.h"
#include "Ethernet.h"
#include "Interfaces.h"
#include "LoopbackServer.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ThriftSupport/ThriftLimits.h"
#include "Support/RawConnection.h"
#include "Support/TamperingPeer.h"
#include "ServiceStubs.h"

namespace
{

using apache::thrift::transport::TTransportException;
using Qor::ThriftSupport::ThriftFactory;
using Qor::ThriftSupport::ThriftLimits;
using QorTest::LoopbackServer;
using QorTest::RawConnection;
namespace P = apache::thrift::protocol;

// GetConfigComment answers the comment it was given.
class EchoConfig : public QorSwitchApi::ConfigNull
{
public:
    // Returns the request's comment unchanged, so Echo can compare what it sent with what came
    // back.
    void GetConfigComment(std::string& comment, QorSwitchApi::Header_t const&,
                          QorSwitchApi::ConfigFile_t const& file) override
    {
        comment = file.Comment;
    }
};

// Scans /proc/self/status one token at a time and returns the number after "VmRSS:", the resident
// set size in KiB.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == "VmRSS:")
        {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Skips the rest of the line so that only the first token of each line is ever compared as
        // a key.
        status.ignore(4096, '\n');
    }
    // Without a VmRSS line both readings are 0, so the memory check in the first test compares 0
    // with 0 and passes.
    return 0;
}

class LimitsTest : public ::testing::Test
{
protected:
    // Each test gets a fresh server whose Config service answers through EchoConfig.
    LoopbackServer m_server{QorTest::AllServices(std::make_shared<EchoConfig>())};

    // Opens a new connection before building the client, so a connection failure throws here
    // rather than on the first call; the client speaks the multiplexed protocol of the named
    // service.
    template <class Client>
    std::unique_ptr<Client> MakeClient(char const* service)
    {
        auto transport = ThriftFactory::MakeClientTransport("127.0.0.1", m_server.Port());
        transport->open();
        return std::make_unique<Client>(
            ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(transport), service));
    }

    // Sends the text as a file comment and returns the answer; against EchoConfig, an equal result
    // means the whole string crossed the connection both ways.
    std::string Echo(QorSwitchApi::ConfigClient& client, std::string const& text)
    {
        QorSwitchApi::ConfigFile_t file;
        file.__set_Comment(text);
        std::string comment;
        client.GetConfigComment(comment, QorSwitchApi::Header_t(), file);
        return comment;
    }
};

// A label for the failure trace plus a writer that puts a truncated or malformed request on a raw
// binary protocol.
struct HugeRequest
{
    char const* label;
    std::function<void(apache::thrift::protocol::TProtocol&)> write;
};

// Writes a T_CALL header with sequence id 1, opens the argument struct and writes field 1 as an
// empty struct. The argument struct is left open so that each request can continue with its own
// field.
void CallHeader(apache::thrift::protocol::TProtocol& out, char const* name)
{
    out.writeMessageBegin(name, apache::thrift::protocol::T_CALL, 1);
    out.writeStructBegin("");
    out.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 1);
    out.writeStructBegin("");
    out.writeFieldStop();
    out.writeStructEnd();
    out.writeFieldEnd();
}

// Every request stops right after announcing a size or a bad type and sends none of the announced
// payload, so the server must reject the announcement itself instead of waiting for or allocating
// the bytes.
std::vector<HugeRequest> const g_hugeRequests = {
    {"StringOf2GiB",
     [](auto& out)
     {
         CallHeader(out, "Config:SetConfigComment");
         out.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 2);
         out.writeFieldBegin("", apache::thrift::protocol::T_STRING, 1);
         // 0x7fffffff is the largest positive 32-bit length, announcing a string of about 2 GiB.
         out.writeI32(0x7fffffff);
     }},
    {"NegativeStringLength",
     [](auto& out)
     {
         CallHeader(out, "Config:SetConfigComment");
         out.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 2);
         out.writeFieldBegin("", apache::thrift::protocol::T_STRING, 1);
         // Reinterpreted as int32, 0x80000000 is INT32_MIN, a negative length.
         out.writeI32(static_cast<int32_t>(0x80000000u));
     }},
    {"ListOf2GiElements",
     [](auto& out)
     {
         CallHeader(out, "Ethernet:Configure");
         out.writeFieldBegin("", apache::thrift::protocol::T_LIST, 3);
         out.writeByte(apache::thrift::protocol::T_STRING);
         // Announces 2^31 - 1 string elements after the element type byte.
         out.writeI32(0x7fffffff);
     }},
    {"ListOfAMillionStructs",
     [](auto& out)
     {
         CallHeader(out, "Ethernet:Configure");
         out.writeFieldBegin("", apache::thrift::protocol::T_LIST, 3);
         out.writeByte(apache::thrift::protocol::T_STRUCT);
         // A million structs, each of which could cost an allocation even though no bytes follow.
         out.writeI32(1000000);
     }},
    {"MessageTypeFF",
     [](auto& out)
     {
         // Strict version word whose low byte, the message type, is 0xFF, a value no message type
         // uses.
         out.writeI32(static_cast<int32_t>(0x800100FFu));
         out.writeString(std::string("Config:Reset"));
         out.writeI32(1);
     }},
    {"UnknownFieldType",
     [](auto& out)
     {
         CallHeader(out, "Config:SetConfigComment");
         // 0xEE stands where a field type byte is expected and matches no Thrift type.
         out.writeByte(static_cast<int8_t>(0xEE));
     }},
    {"UnversionedHeader",
     [](auto& out)
     {
         // No version word: the name's length prefix is the first i32, so the server must read
         // this as an old-style header.
         out.writeString(std::string("Config:Reset"));
         out.writeByte(apache::thrift::protocol::T_CALL);
         out.writeI32(1);
     }},
    {"MessageNameOf2GiB",
     [](auto& out)
     {
         // Valid strict header for a call, followed by a 2^31 - 1 byte message name.
         out.writeI32(static_cast<int32_t>(0x80010001u));
         out.writeI32(0x7fffffff);
     }},
};

// Sends all eight requests on separate connections and expects each one dropped. It then checks
// that resident memory grew by less than 256 MiB and that an ordinary call still works.
TEST_F(LimitsTest, HugeAnnouncementsLeaveTheServerAliveWithFlatMemory)
{
    long const before = ResidentKiB();
    for (auto const& request : g_hugeRequests)
    {
        SCOPED_TRACE(request.label);
        // A fresh connection each time, because each rejection closes the previous one.
        RawConnection connection(m_server.Port());
        request.write(connection.Protocol());
        // These trailing bytes also flush the request, which until now sat in the buffered
        // transport, so the server gets data to read instead of a silent peer.
        connection.SendBytes("abc");
        // The server drops the connection without an answer.
        EXPECT_THROW(connection.ReadReply(), TTransportException);
    }
    // 256L * 1024 KiB = 256 MiB, an eighth of the roughly 2 GiB the first request announces.
    EXPECT_LT(ResidentKiB() - before, 256L * 1024);

    auto client = MakeClient<QorSwitchApi::ConfigClient>("Config");
    EXPECT_EQ("still here", Echo(*client, "still here"));
}

// One connection carries 1 MiB comments for MaxMessageSize / 1 MiB + 8 rounds; with an 8 MiB
// maximum that is 16 rounds, more than the maximum in total.
TEST_F(LimitsTest, LongLivedConnectionOutlastsTheMaximumMessageSize)
{
    auto client = MakeClient<QorSwitchApi::ConfigClient>("Config");
    std::string const chunk(1024 * 1024, 'x');
    int const rounds = ThriftLimits::MaxMessageSize / static_cast<int>(chunk.size()) + 8;
    for (int i = 0; i < rounds; ++i)
    {
        // ASSERT stops at the first failing round, and the message names it.
        ASSERT_EQ(chunk.size(), Echo(*client, chunk).size()) << "round " << i;
    }
}

TEST_F(LimitsTest, SingleMessageAboveTheMaximumIsRefused)
{
    auto client = MakeClient<QorSwitchApi::EthernetClient>("Ethernet");
    // Each string is within the string limit; together they pass the message limit.
    std::vector<std::string> const ports(3, std::string(ThriftLimits::MaxMessageSize / 3 + 1024, 'p'));
    // The client sees the dropped connection as a transport exception.
    EXPECT_THROW(client->Configure(QorSwitchApi::Header_t(), QorSwitchApi::EthConfig_t(), ports), TTransportException);

    // A new connection is needed because the server closed the one that sent the oversized call.
    auto next = MakeClient<QorSwitchApi::EthernetClient>("Ethernet");
    next->Configure(QorSwitchApi::Header_t(), QorSwitchApi::EthConfig_t(), {"eth1/1"});
}

// Strings read through the buffer's borrow path count once against the
// message limit: 65,536 names of 100 characters (6.8 MB, under 8 MiB) pass in
// a reply to a client and in a call to a server.
TEST_F(LimitsTest, NamesJustUnderTheMessageLimitPassBothWays)
{
    // The list holds exactly MaxContainerSize entries, so it also sits at the container limit.
    std::vector<std::string> const names(ThriftLimits::MaxContainerSize, std::string(100, 'n'));
    // The peer answers any call with a GetIfList reply whose body the lambda below writes.
    QorTest::TamperingPeer peer(
        [&](QorTest::PeerCall const&)
        {
            return QorTest::PeerAnswer{QorTest::TamperingPeer::Reply("GetIfList",
                                                                     [&](auto& out)
                                                                     {
                                                                         // Field 0 is the result struct's slot for the return
                                                                         // value.
                                                                         out.writeFieldBegin("", P::T_LIST, 0);
                                                                         out.writeListBegin(P::T_STRING, names.size());
                                                                         for (auto const& name : names)
                                                                         {
                                                                             out.writeString(name);
                                                                         }
                                                                     })};
        });
    // The client stack comes from the system factories, so the received reply goes through the
    // same limits as in production.
    auto transport = ThriftFactory::MakeClientTransport("127.0.0.1", peer.Port());
    transport->open();
    QorSwitchApi::InterfacesClient interfaces(
        ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(transport), "Interfaces"));
    std::vector<std::string> received;
    interfaces.GetIfList(received, QorSwitchApi::Header_t());
    EXPECT_EQ(names, received);

    // The same list, sent the other way as a call argument to the real server.
    auto ethernet = MakeClient<QorSwitchApi::EthernetClient>("Ethernet");
    EXPECT_NO_THROW(ethernet->Configure(QorSwitchApi::Header_t(), QorSwitchApi::EthConfig_t(), names));
}

} // namespace
