/*
 * Checks on the client side that each message header read back answers a call written earlier
 * through the same decorator. writeMessageBegin_virt records call names by sequence id under the
 * mutex. readMessageBegin_virt reads the header through the wrapped protocol and takes the
 * matching name out of that record. It then either returns the header or discards the message and
 * throws.
 */
#include "Qor/ThriftSupport/ReplyCheckingProtocol.h"

#include <utility>

#include <thrift/protocol/TProtocolException.h>

namespace Qor
{
namespace ThriftSupport
{

using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocolException;

ReplyCheckingProtocol::ReplyCheckingProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol)
    : TProtocolDecorator(protocol),
      m_inner(std::move(protocol))
{
}

uint32_t ReplyCheckingProtocol::writeMessageBegin_virt(const std::string& name, const TMessageType messageType,
                                                       const int32_t seqid)
{
    if (messageType == apache::thrift::protocol::T_CALL)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A second call with the same sequence id overwrites the name recorded for the first.
        m_pendingCalls[seqid] = name;
    }
    return TProtocolDecorator::writeMessageBegin_virt(name, messageType, seqid);
}

uint32_t ReplyCheckingProtocol::readMessageBegin_virt(std::string& name, TMessageType& messageType, int32_t& seqid)
{
    uint32_t const bytes = TProtocolDecorator::readMessageBegin_virt(name, messageType, seqid);
    // The name is taken before the type is checked, so the entry is also removed for exceptions
    // and for refused messages.
    std::string const expected = TakeExpectedName(seqid);
    if (messageType == apache::thrift::protocol::T_EXCEPTION)
    {
        return bytes;
    }
    // An empty expected name skips only the name comparison; the type must still be T_REPLY.
    if (messageType != apache::thrift::protocol::T_REPLY || (!expected.empty() && name != expected))
    {
        DiscardMessageAndFail();
    }
    return bytes;
}

std::string ReplyCheckingProtocol::TakeExpectedName(int32_t seqid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_pendingCalls.find(seqid);
    if (found == m_pendingCalls.end())
    {
        // With no id match and zero or several calls pending, no name can be told. With exactly
        // one, for example a lone call recorded under id 0 and answered with id 5, that call is
        // used.
        if (m_pendingCalls.size() != 1)
        {
            return std::string();
        }
        found = m_pendingCalls.begin();
    }
    std::string name = std::move(found->second);
    m_pendingCalls.erase(found);
    return name;
}

void ReplyCheckingProtocol::DiscardMessageAndFail()
{
    // The body is skipped through the wrapped protocol and the transport's read is ended, so the
    // next read starts at the following message.
    m_inner->skip(apache::thrift::protocol::T_STRUCT);
    m_inner->readMessageEnd();
    getTransport()->readEnd();
    throw TProtocolException(TProtocolException::INVALID_DATA);
}

} // namespace ThriftSupport
} // namespace Qor
