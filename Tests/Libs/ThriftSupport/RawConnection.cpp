#include "RawConnection.h"

#include <thrift/TApplicationException.h>

namespace QorTest {

using namespace apache::thrift;

RawConnection::RawConnection(int port)
    : m_transport(std::make_shared<transport::TBufferedTransport>(std::make_shared<transport::TSocket>("127.0.0.1", port)))
    , m_protocol(std::make_shared<protocol::TBinaryProtocol>(m_transport))
{
    m_transport->open();
}

// close() can throw once the server has dropped the connection, and a destructor must not let that
// escape.
RawConnection::~RawConnection()
{
    try {
        m_transport->close();
    } catch (TException const&) {
        // already gone
    }
}

// The argument struct is empty, so every method argument arrives absent.
void RawConnection::SendEmptyCall(std::string const& name, int32_t seqid, protocol::TMessageType type)
{
    m_protocol->writeMessageBegin(name, type, seqid);
    m_protocol->writeStructBegin("");
    m_protocol->writeFieldStop();
    m_protocol->writeStructEnd();
    m_protocol->writeMessageEnd();
    // The buffered transport sends nothing until flush.
    m_transport->flush();
}

void RawConnection::SendBytes(std::string const& bytes)
{
    // Raw bytes bypass the protocol; the flush also sends anything written earlier through
    // Protocol().
    m_transport->write(reinterpret_cast<uint8_t const*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    m_transport->flush();
}

RawReply RawConnection::ReadReply()
{
    RawReply reply;
    m_protocol->readMessageBegin(reply.name, reply.type, reply.seqid);
    // For other message types exceptionType stays -1 and exceptionText stays empty.
    if (reply.type == protocol::T_EXCEPTION) {
        TApplicationException exception;
        exception.read(m_protocol.get());
        reply.exceptionType = exception.getType();
        reply.exceptionText = exception.what();
    } else {
        // Skipping the whole struct, whatever its fields, leaves the stream at the start of the
        // next message.
        m_protocol->skip(protocol::T_STRUCT);
    }
    m_protocol->readMessageEnd();
    return reply;
}

} // namespace QorTest
