// Generated clients, built the system's way, against a scripted peer on the
// other end of a socket pair: replies are written before each call is made.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <functional>
#include <string>

#include <thrift/TApplicationException.h>
#include <thrift/async/TConcurrentClientSyncInfo.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include "Config.h"
#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace
{

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;
using Qor::ThriftSupport::MessageBoundedTransport;
using Qor::ThriftSupport::ThriftFactory;
using Qor::ThriftSupport::ThriftLimits;
using namespace QorSwitchApi;

// Both ends of a connection: the client's protocol, built as the system
// builds it, and the peer's plain protocol.
class ScriptedPeer
{
public:
    // Both ends are in one process on a Unix socket pair. Writes wait in the socket until read, so
    // replies can be queued before a call and requests can sit unread until Request(). The client
    // end gets the system's bounded transport and Config multiplexed protocol.
    ScriptedPeer()
    {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        {
            throw std::runtime_error("socketpair failed");
        }
        auto clientTransport =
            std::make_shared<MessageBoundedTransport>(std::make_shared<TSocket>(fds[0]), ThriftLimits::Configuration());
        m_clientProtocol = ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(clientTransport), "Config");
        m_peerTransport = std::make_shared<TBufferedTransport>(std::make_shared<TSocket>(fds[1]));
        m_peer = std::make_shared<TBinaryProtocol>(m_peerTransport);
    }

    std::shared_ptr<TProtocol> ClientProtocol() const { return m_clientProtocol; }

    // One message whose body the given function writes.
    // The type is a plain number: a peer may send one that has no name.
    void Reply(std::string const& name, int32_t type, int32_t seqid, std::function<void(TProtocol&)> const& body)
    {
        // Strict version word ORed with the type as a plain int32, so an unnamed value such as 9
        // goes out unchanged.
        m_peer->writeI32(static_cast<int32_t>(0x80010000u) | type);
        m_peer->writeString(name);
        m_peer->writeI32(seqid);
        // No wrapper is added, so the body must write the complete result struct.
        body(*m_peer);
        m_peer->writeMessageEnd();
        // The peer side is buffered and becomes readable only after flush.
        m_peerTransport->flush();
    }

    // Reads the next request: its name and sequence id.
    std::pair<std::string, int32_t> Request()
    {
        std::string name;
        TMessageType type;
        int32_t seqid;
        // The call's argument struct is skipped whole, leaving the next request at the front.
        m_peer->readMessageBegin(name, type, seqid);
        m_peer->skip(apache::thrift::protocol::T_STRUCT);
        m_peer->readMessageEnd();
        return {name, seqid};
    }

private:
    std::shared_ptr<TProtocol> m_clientProtocol;
    std::shared_ptr<TBufferedTransport> m_peerTransport;
    std::shared_ptr<TBinaryProtocol> m_peer;
};

void EmptyStruct(TProtocol& out)
{
    out.writeStructBegin("");
    out.writeFieldStop();
    out.writeStructEnd();
}

// Builds a result struct whose success field holds the text, as a real GetConfigComment reply
// would.
std::function<void(TProtocol&)> Comment(std::string const& text)
{
    return [text](TProtocol& out)
    {
        Config_GetConfigComment_result result;
        result.success = text;
        result.__isset.success = true;
        result.write(&out);
    };
}

class ReplyCheckingTest : public ::testing::Test
{
protected:
    ScriptedPeer m_peer;
    // Declared after m_peer, so it is built from an already created client protocol.
    ConfigClient m_client{m_peer.ClientProtocol()};
    Header_t const m_header;
    ConfigFile_t const m_file;

    std::string GetComment()
    {
        std::string comment;
        m_client.GetConfigComment(comment, m_header, m_file);
        return comment;
    }
};

// Both replies are queued before the first call; the plain client accepts sequence ids 0 and 42
// alike and reads them in order.
TEST_F(ReplyCheckingTest, SuccessReturnsTheResultWhateverTheSequenceId)
{
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_REPLY, 0, Comment("first"));
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_REPLY, 42, Comment("second"));
    EXPECT_EQ("first", GetComment());
    EXPECT_EQ("second", GetComment());
    EXPECT_EQ("Config:GetConfigComment", m_peer.Request().first);
}

// A reply whose result struct sets exp must be thrown as Fault_t with the peer's values.
TEST_F(ReplyCheckingTest, DeclaredFaultIsThrownWithThePeersCodeAndText)
{
    m_peer.Reply("Delete", apache::thrift::protocol::T_REPLY, 0,
                 [](TProtocol& out)
                 {
                     Config_Delete_result result;
                     result.exp.ErrCode = ErrorCode_t::AlreadyInUse;
                     result.exp.What = "busy";
                     result.__isset.exp = true;
                     result.write(&out);
                 });
    try
    {
        m_client.Delete(m_header, m_file);
        FAIL() << "no fault";
    }
    catch (Fault_t const& fault)
    {
        EXPECT_EQ(ErrorCode_t::AlreadyInUse, fault.ErrCode);
        EXPECT_EQ("busy", fault.What);
    }
}

// An exception message keeps the peer's type and text.
TEST_F(ReplyCheckingTest, PeerExceptionMessageIsThrownAsSent)
{
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_EXCEPTION, 0,
                 [](TProtocol& out)
                 { TApplicationException(TApplicationException::INTERNAL_ERROR, "backend gone").write(&out); });
    try
    {
        GetComment();
        FAIL() << "no exception";
    }
    catch (TApplicationException const& e)
    {
        EXPECT_EQ(TApplicationException::INTERNAL_ERROR, e.getType());
        EXPECT_STREQ("backend gone", e.what());
    }
}

// Reset has no result, so an empty struct completes it; GetCurrentConfig needs success, so the
// same body gives MISSING_RESULT.
TEST_F(ReplyCheckingTest, MissingResultFailsOnlyMethodsWithAResult)
{
    m_peer.Reply("Reset", apache::thrift::protocol::T_REPLY, 0, EmptyStruct);
    m_peer.Reply("GetCurrentConfig", apache::thrift::protocol::T_REPLY, 0, EmptyStruct);
    m_client.Reset(m_header);
    ConfigFile_t current;
    try
    {
        m_client.GetCurrentConfig(current, m_header);
        FAIL() << "no exception";
    }
    catch (TApplicationException const& e)
    {
        EXPECT_EQ(TApplicationException::MISSING_RESULT, e.getType());
        EXPECT_STREQ("GetCurrentConfig failed: unknown result", e.what());
    }
}

struct BadReply
{
    char const* label;
    char const* name;
    int32_t type;
};

// Makes gtest print the label instead of the struct's raw bytes.
void PrintTo(BadReply const& reply, std::ostream* out)
{
    *out << reply.label;
}

class BadReplyTest : public ReplyCheckingTest, public ::testing::WithParamInterface<BadReply>
{
};

// The bad reply is followed by a good one: the failing call must consume its
// own message and nothing more, so the next call reads the good one.
TEST_P(BadReplyTest, FailsWithInvalidDataAndReadsNothingBeyondTheMessage)
{
    BadReply const bad = GetParam();
    // The bad reply is queued ahead of a good one, so their order tests how far the failed call
    // reads.
    m_peer.Reply(bad.name, bad.type, 0, Comment("not for you"));
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_REPLY, 0, Comment("next"));
    try
    {
        GetComment();
        FAIL() << "no exception";
    }
    catch (TProtocolException const& e)
    {
        EXPECT_EQ(TProtocolException::INVALID_DATA, e.getType());
    }
    // Getting "next" proves that the failed call consumed exactly the bad message.
    EXPECT_EQ("next", GetComment());
}

// The bad replies use another method name, the service-prefixed name, a different case, the call
// and oneway types, and the unnamed type 9.
INSTANTIATE_TEST_SUITE_P(
    WrongNameOrType, BadReplyTest,
    ::testing::Values(BadReply{"OtherMethod", "Reset", apache::thrift::protocol::T_REPLY},
                      BadReply{"ServicePrefix", "Config:GetConfigComment", apache::thrift::protocol::T_REPLY},
                      BadReply{"CaseDiffers", "getConfigComment", apache::thrift::protocol::T_REPLY},
                      BadReply{"CallType", "GetConfigComment", apache::thrift::protocol::T_CALL},
                      BadReply{"OnewayType", "GetConfigComment", apache::thrift::protocol::T_ONEWAY},
                      BadReply{"UnknownType", "GetConfigComment", 9}),
    [](auto const& info) { return std::string(info.param.label); });

// Only a length is sent, so refusing with SIZE_LIMIT shows the check runs before any allocation or
// read of the payload.
TEST_F(ReplyCheckingTest, HugeStringInAReplyIsRefusedWithoutAllocating)
{
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_REPLY, 0,
                 [](TProtocol& out)
                 {
                     out.writeStructBegin("");
                     out.writeFieldBegin("", apache::thrift::protocol::T_STRING, 0);
                     out.writeI32(0x7fffffff); // announced length only
                     out.writeFieldEnd();
                 });
    try
    {
        GetComment();
        FAIL() << "no exception";
    }
    catch (TProtocolException const& e)
    {
        EXPECT_EQ(TProtocolException::SIZE_LIMIT, e.getType());
    }
}

// The concurrent client splits a call into send_, which returns the sequence id, and recv_, which
// takes it back.
class ConcurrentReplyCheckingTest : public ::testing::Test
{
protected:
    ScriptedPeer m_peer;
    ConfigConcurrentClient m_client{m_peer.ClientProtocol(),
                                    std::make_shared<apache::thrift::async::TConcurrentClientSyncInfo>()};
    Header_t const m_header;
    ConfigFile_t const m_file;
};

TEST_F(ConcurrentReplyCheckingTest, SuccessWithTheCallsSequenceId)
{
    // The id send_ returns is the one the peer sees in the request.
    int32_t const seqid = m_client.send_GetConfigComment(m_header, m_file);
    EXPECT_EQ(seqid, m_peer.Request().second);
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_REPLY, seqid, Comment("done"));
    std::string comment;
    m_client.recv_GetConfigComment(comment, seqid);
    EXPECT_EQ("done", comment);
}

TEST_F(ConcurrentReplyCheckingTest, WrongTypeFailsWithInvalidData)
{
    int32_t const seqid = m_client.send_GetConfigComment(m_header, m_file);
    m_peer.Reply("GetConfigComment", apache::thrift::protocol::T_CALL, seqid, Comment("bad"));
    std::string comment;
    try
    {
        m_client.recv_GetConfigComment(comment, seqid);
        FAIL() << "no exception";
    }
    catch (TProtocolException const& e)
    {
        EXPECT_EQ(TProtocolException::INVALID_DATA, e.getType());
    }
    // A rejected reply leaves the output string untouched.
    EXPECT_TRUE(comment.empty());
}

TEST_F(ConcurrentReplyCheckingTest, WrongNameFailsWithInvalidData)
{
    int32_t const seqid = m_client.send_GetConfigComment(m_header, m_file);
    // The right sequence id with the wrong method name must still be refused.
    m_peer.Reply("Reset", apache::thrift::protocol::T_REPLY, seqid, EmptyStruct);
    std::string comment;
    try
    {
        m_client.recv_GetConfigComment(comment, seqid);
        FAIL() << "no exception";
    }
    catch (TProtocolException const& e)
    {
        EXPECT_EQ(TProtocolException::INVALID_DATA, e.getType());
    }
}

} // namespace
