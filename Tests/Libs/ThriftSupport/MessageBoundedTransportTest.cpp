// The per-message allowance of the bounded transport, over an in-memory peer.

#include <gtest/gtest.h>

#include <string>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace
{

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;
using Qor::ThriftSupport::MessageBoundedTransport;
using Qor::ThriftSupport::ThriftLimits;

// Messages of one short string (read through the buffer) and one long
// string (read past it), together well beyond the maximum message size.
class MessageBoundedTransportTest : public ::testing::Test
{
protected:
    // 200 bytes are read through the transport's buffer, while 64 KiB forces a read past it.
    std::string const m_short = std::string(200, 's');
    std::string const m_long = std::string(64 * 1024, 'l');
    // MaxMessageSize / 65536 + 64 pairs, so the long strings alone exceed the maximum by at least
    // 64 × 64 KiB.
    int const m_messages = ThriftLimits::MaxMessageSize / static_cast<int>(m_long.size()) + 64;
    // SetUp fills this buffer through a plain protocol, and the tests read it back only through
    // the bounded transport.
    std::shared_ptr<TMemoryBuffer> m_peer = std::make_shared<TMemoryBuffer>();
    std::shared_ptr<MessageBoundedTransport> m_transport =
        std::make_shared<MessageBoundedTransport>(m_peer, ThriftLimits::Configuration());
    TBinaryProtocol m_in{m_transport};

    // Messages here have no header: each is simply one short and one long string.
    void SetUp() override
    {
        TBinaryProtocol out(m_peer);
        for (int i = 0; i < m_messages; ++i)
        {
            out.writeString(m_short);
            out.writeString(m_long);
        }
    }

    void ReadMessage()
    {
        std::string text;
        m_in.readString(text);
        ASSERT_EQ(m_short, text);
        m_in.readString(text);
        ASSERT_EQ(m_long.size(), text.size());
    }
};

TEST_F(MessageBoundedTransportTest, EachMessageStartsWithAFullAllowance)
{
    for (int i = 0; i < m_messages; ++i)
    {
        ReadMessage();
        // readEnd closes the message; the allowance must then be back at the full maximum, not
        // reduced by what was read.
        m_transport->readEnd();
        ASSERT_EQ(ThriftLimits::MaxMessageSize, m_transport->RemainingMessageSize()) << "message " << i;
    }
}

// Without readEnd the allowance is never renewed, so reads must fail with END_OF_FILE before the
// input runs out.
TEST_F(MessageBoundedTransportTest, OneMessageCannotPassTheMaximum)
{
    int read = 0;
    try
    {
        for (; read < m_messages; ++read)
        {
            ReadMessage();
        }
        FAIL() << "the whole input was read as one message";
    }
    catch (TTransportException const& e)
    {
        EXPECT_EQ(TTransportException::END_OF_FILE, e.getType());
    }
    // Counts only complete messages read, and their long strings must fit within one allowance.
    EXPECT_LE(read * static_cast<long>(m_long.size()), ThriftLimits::MaxMessageSize);
}

} // namespace
