// What the strict protocol refuses before anything is built from a header:
// unknown message and type codes, unversioned headers, and containers larger
// than the rest of the message could hold.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/StrictBinaryProtocol.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace
{

namespace P = apache::thrift::protocol;
using apache::thrift::TConfiguration;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;
using Qor::ThriftSupport::MessageBoundedTransport;
using Qor::ThriftSupport::StrictBinaryProtocol;

// Used as the TConfiguration's maximum message size, so each message read through a Reader has
// 1000 bytes in all; the container cases count from it.
constexpr int AllowedBytes = 1000;

// A strict protocol reading what the writer put, with a message allowance of
// AllowedBytes.
struct Reader
{
    // The peer's bytes are written first and the strict protocol is then built over the same
    // buffer, so reading starts at the first written byte; 65536 is the per-container element
    // limit, which only the million-struct case passes.
    explicit Reader(std::function<void(TBinaryProtocol&)> const& write)
    {
        TBinaryProtocol out(peer);
        write(out);
        auto config = std::make_shared<TConfiguration>(AllowedBytes);
        in = std::make_shared<StrictBinaryProtocol>(std::make_shared<MessageBoundedTransport>(peer, config),
                                                    Qor::ThriftSupport::ThriftLimits::MaxStringSize, 65536);
    }
    // The default member initializer runs before the constructor body, so the buffer already
    // exists when write fills it.
    std::shared_ptr<TMemoryBuffer> peer = std::make_shared<TMemoryBuffer>();
    std::shared_ptr<StrictBinaryProtocol> in;
};

// One row: the bytes the peer sends, which container header to read, and whether that read must
// succeed.
struct ContainerCase
{
    char const* label;
    std::function<void(TBinaryProtocol&)> write;
    std::function<void(P::TProtocol&)> read;
    bool accepted;
};

// Type codes are plain bytes here: a peer may send one that names no type.
void List(TBinaryProtocol& out, int8_t type, int32_t size)
{
    out.writeByte(type);
    out.writeI32(size);
}

// A map header: key type byte, value type byte, then a four-byte size, six bytes in all.
void Map(TBinaryProtocol& out, int8_t key, int8_t value, int32_t size)
{
    out.writeByte(key);
    out.writeByte(value);
    out.writeI32(size);
}

// Only the header is read; no elements follow it on the wire in these cases.
void ReadList(P::TProtocol& in)
{
    P::TType type;
    uint32_t size;
    in.readListBegin(type, size);
}

void ReadSet(P::TProtocol& in)
{
    P::TType type;
    uint32_t size;
    in.readSetBegin(type, size);
}

void ReadMap(P::TProtocol& in)
{
    P::TType key, value;
    uint32_t size;
    in.readMapBegin(key, value, size);
}

// The allowance left after the 5-byte header is 995 bytes.
TEST(StrictBinaryProtocolTest, ContainerSizeMustFitTheBytesLeftInTheMessage)
{
    // Each size is checked against the least wire size of its elements. 995 bytes allow 995
    // structs or bools at one byte each, and 497 i16 at two bytes (994). They allow 124 i64 at
    // eight bytes (992) and 248 strings at four bytes for an empty length prefix (992). One more
    // element goes past 995 in every case, e.g. 125 i64 need 1000.
    std::vector<ContainerCase> const cases = {
        {"995 structs", [](auto& out) { List(out, P::T_STRUCT, 995); }, ReadList, true},
        {"996 structs", [](auto& out) { List(out, P::T_STRUCT, 996); }, ReadList, false},
        {"a million structs", [](auto& out) { List(out, P::T_STRUCT, 1000000); }, ReadList, false},
        {"497 i16", [](auto& out) { List(out, P::T_I16, 497); }, ReadList, true},
        {"498 i16", [](auto& out) { List(out, P::T_I16, 498); }, ReadList, false},
        {"124 i64", [](auto& out) { List(out, P::T_I64, 124); }, ReadList, true},
        {"125 i64", [](auto& out) { List(out, P::T_I64, 125); }, ReadList, false},
        {"248 strings", [](auto& out) { List(out, P::T_STRING, 248); }, ReadList, true},
        {"249 strings", [](auto& out) { List(out, P::T_STRING, 249); }, ReadList, false},
        {"995 bools in a set", [](auto& out) { List(out, P::T_BOOL, 995); }, ReadSet, true},
        {"996 bools in a set", [](auto& out) { List(out, P::T_BOOL, 996); }, ReadSet, false},
        // After a 6-byte header 994 bytes are left; a byte and a string take 5.
        {"198 byte-string pairs", [](auto& out) { Map(out, P::T_BYTE, P::T_STRING, 198); }, ReadMap, true},
        {"199 byte-string pairs", [](auto& out) { Map(out, P::T_BYTE, P::T_STRING, 199); }, ReadMap, false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A fresh reader per row, so no row sees bytes or allowance left over by another.
        Reader reader(c.write);
        if (c.accepted)
        {
            EXPECT_NO_THROW(c.read(*reader.in));
        }
        else
        {
            // Past the bytes left: the transport's END_OF_FILE; past the element limit: SIZE_LIMIT.
            EXPECT_THROW(c.read(*reader.in), apache::thrift::TException);
        }
    }
}

// 65537 is one over the element limit of 65536 given below; the expected SIZE_LIMIT, and not a
// transport exception, shows that the element limit is what refuses the list.
TEST(StrictBinaryProtocolTest, ElementLimitHoldsBeforeTheByteCheck)
{
    auto config = std::make_shared<TConfiguration>();
    auto peer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(peer);
    List(out, P::T_BOOL, 65537);
    StrictBinaryProtocol in(std::make_shared<MessageBoundedTransport>(peer, config), 1024, 65536);
    try
    {
        ReadList(in);
        FAIL() << "no exception";
    }
    catch (TProtocolException const& e)
    {
        EXPECT_EQ(TProtocolException::SIZE_LIMIT, e.getType());
    }
}

// A row whose read must fail with the given protocol exception type.
struct HeaderCase
{
    char const* label;
    std::function<void(TBinaryProtocol&)> write;
    std::function<void(P::TProtocol&)> read;
    TProtocolException::TProtocolExceptionType error;
};

void ReadMessage(P::TProtocol& in)
{
    std::string name;
    P::TMessageType type;
    int32_t seqid;
    in.readMessageBegin(name, type, seqid);
}

void ReadField(P::TProtocol& in)
{
    std::string name;
    P::TType type;
    int16_t id;
    in.readFieldBegin(name, type, id);
}

// A whole message: the header word (version 0x8001 in the upper half, message type in the low
// byte), the name, sequence id 7, and a field stop ending an empty argument struct; the cast keeps
// the top bit set.
void Message(TBinaryProtocol& out, uint32_t header)
{
    out.writeI32(static_cast<int32_t>(header));
    out.writeString(std::string("Config:Reset"));
    out.writeI32(7);
    out.writeFieldStop();
}

// No byte from the wire becomes an enum value it does not name.
TEST(StrictBinaryProtocolTest, UnknownCodesAndUnversionedHeadersAreRefused)
{
    // Message types 1 to 4 are call, reply, exception and oneway, so 0, 5 and 0xFF name none.
    // 0x8002 carries a version this reader refuses. The unversioned case starts with a string
    // length whose top bit is clear. Type 7 lies between T_I16 (6) and T_I32 (8) and names no
    // type.
    std::vector<HeaderCase> const cases = {
        {"message type 0", [](auto& out) { Message(out, 0x80010000u); }, ReadMessage, TProtocolException::INVALID_DATA},
        {"message type 5", [](auto& out) { Message(out, 0x80010005u); }, ReadMessage, TProtocolException::INVALID_DATA},
        {"message type 0xFF", [](auto& out) { Message(out, 0x800100FFu); }, ReadMessage,
         TProtocolException::INVALID_DATA},
        {"version 2", [](auto& out) { Message(out, 0x80020001u); }, ReadMessage, TProtocolException::BAD_VERSION},
        {"unversioned", [](auto& out) { out.writeString(std::string("Config:Reset")); }, ReadMessage,
         TProtocolException::BAD_VERSION},
        {"field type 0xEE", [](auto& out) { out.writeByte(static_cast<int8_t>(0xEE)); }, ReadField,
         TProtocolException::INVALID_DATA},
        {"field type 1 (void)", [](auto& out) { out.writeByte(1); }, ReadField, TProtocolException::INVALID_DATA},
        {"element type 0 (stop)", [](auto& out) { List(out, P::T_STOP, 1); }, ReadList,
         TProtocolException::INVALID_DATA},
        {"element type 0x7F", [](auto& out) { List(out, 0x7F, 1); }, ReadList, TProtocolException::INVALID_DATA},
        {"map value type 7", [](auto& out) { Map(out, P::T_I32, 7, 1); }, ReadMap, TProtocolException::INVALID_DATA},
        {"negative list size", [](auto& out) { List(out, P::T_I32, -1); }, ReadList, TProtocolException::NEGATIVE_SIZE},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.label);
        // ADD_FAILURE rather than FAIL lets the loop go on to the next row.
        Reader reader(c.write);
        try
        {
            c.read(*reader.in);
            ADD_FAILURE() << "no exception";
        }
        catch (TProtocolException const& e)
        {
            EXPECT_EQ(c.error, e.getType()) << e.what();
        }
    }
}

// A message of an unknown type is consumed to its end: what follows it reads
// as the next message.
TEST(StrictBinaryProtocolTest, MessageOfUnknownTypeIsConsumedBeforeTheFailure)
{
    // The first header carries message type 9, which names no type; the second is a reply (type 2)
    // with the same name and seqid 7.
    Reader reader(
        [](auto& out)
        {
            Message(out, 0x80010009u);
            Message(out, 0x80010002u);
        });
    // Only the type is wrong, so the first message's name, seqid and stop byte must all be read
    // before the throw for the second header to line up.
    EXPECT_THROW(ReadMessage(*reader.in), TProtocolException);
    std::string name;
    P::TMessageType type;
    int32_t seqid = 0;
    reader.in->readMessageBegin(name, type, seqid);
    EXPECT_EQ("Config:Reset", name);
    EXPECT_EQ(P::T_REPLY, type);
    EXPECT_EQ(7, seqid);
}

// The elements declared by all containers of one message add up against the
// message's budget, whatever their wire size: 32 lists of 65,000 empty names
// pass every byte check but are refused at the list that passes the budget.
// The next message starts from zero.
TEST(StrictBinaryProtocolTest, ContainersOfOneMessageShareTheElementBudget)
{
    using Qor::ThriftSupport::ThriftLimits;
    // The budget is 524288, as the expected text shows, so 8 lists fit (520000 elements) and a
    // ninth brings the count to 585000; the first message carries that ninth list.
    int const listsWithin = ThriftLimits::MaxMessageElements / 65000;
    auto peer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(peer);
    // Two messages back to back: the first one list over the budget, the second exactly at it.
    for (int lists : {listsWithin + 1, listsWithin})
    {
        out.writeMessageBegin("McRoute:DeleteByRoute", P::T_CALL, 1);
        for (int i = 0; i < lists; ++i)
        {
            List(out, P::T_STRING, 65000);
        }
    }
    // The production limits from ThriftLimits, not the small values used by the other tests.
    StrictBinaryProtocol in(std::make_shared<MessageBoundedTransport>(peer, ThriftLimits::Configuration()),
                            ThriftLimits::MaxStringSize, ThriftLimits::MaxContainerSize);
    ReadMessage(in);
    for (int i = 0; i < listsWithin; ++i)
    {
        ASSERT_NO_THROW(ReadList(in)) << "list " << i;
    }
    try
    {
        ReadList(in);
        FAIL() << "no exception";
    }
    catch (TProtocolException const& e)
    {
        EXPECT_EQ(TProtocolException::SIZE_LIMIT, e.getType());
        EXPECT_STREQ("Message holds more than 524288 container elements", e.what());
    }
    // The refused ninth list header has already been read, so after readEnd the second message's
    // header comes next and its lists are counted from zero.
    in.getTransport()->readEnd();
    ReadMessage(in);
    for (int i = 0; i < listsWithin; ++i)
    {
        EXPECT_NO_THROW(ReadList(in)) << "next message, list " << i;
    }
}

} // namespace
