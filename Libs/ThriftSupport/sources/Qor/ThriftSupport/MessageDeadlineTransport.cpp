#include "Qor/ThriftSupport/MessageDeadlineTransport.h"

#include <algorithm>
#include <string>

#include <thrift/transport/TTransportException.h>

namespace Qor
{
namespace ThriftSupport
{

using apache::thrift::transport::TTransportException;
using Clock = std::chrono::steady_clock;

MessageDeadlineTransport::MessageDeadlineTransport(std::shared_ptr<apache::thrift::transport::TSocket> socket,
                                                   int idleTimeoutMs, int deadlineMs, Reader reader)
    : TVirtualTransport(socket->getConfiguration()),
      m_socket(std::move(socket)),
      m_idleTimeoutMs(std::max(idleTimeoutMs, 0)),
      m_deadline(deadlineMs),
      m_reader(reader)
{
}

uint32_t MessageDeadlineTransport::read(uint8_t* buf, uint32_t len)
{
    if (!m_inMessage)
    {
        if (m_restoreIdle)
        {
            m_socket->setRecvTimeout(m_idleTimeoutMs);
            m_restoreIdle = false;
        }
        uint32_t const got = m_socket->read(buf, len);
        if (got > 0)
        {
            m_inMessage = true;
            m_messageEnd = Clock::now() + m_deadline;
        }
        return got;
    }
    // Rounded up, so that a wait for the rest of the message never ends short of the deadline.
    auto const left = std::chrono::ceil<std::chrono::milliseconds>(m_messageEnd - Clock::now()).count();
    if (left <= 0)
    {
        Fail();
    }
    bool const untilDeadline = m_idleTimeoutMs <= 0 || left <= m_idleTimeoutMs;
    int const wait = untilDeadline ? static_cast<int>(left) : m_idleTimeoutMs;
    m_socket->setRecvTimeout(wait);
    m_restoreIdle = true;
    try
    {
        return m_socket->read(buf, len);
    }
    catch (TTransportException const& error)
    {
        // A wait that ran to the deadline is the deadline's failure, even when the
        // socket's clock ended it a moment before ours.
        if (error.getType() == TTransportException::TIMED_OUT && (untilDeadline || Clock::now() >= m_messageEnd))
        {
            Fail();
        }
        throw;
    }
}

void MessageDeadlineTransport::MessageEnded()
{
    m_inMessage = false;
}

void MessageDeadlineTransport::Fail() const
{
    std::string const within = " not complete within " + std::to_string(m_deadline.count()) + " ms";
    if (m_reader == Reader::Client)
    {
        // The address as configured: no look-up of the peer's name.
        throw TTransportException(TTransportException::UNKNOWN, "Reply from " + m_socket->getHost() + ":" +
                                                                    std::to_string(m_socket->getPort()) + within);
    }
    throw TTransportException(TTransportException::UNKNOWN,
                              "Message from " + m_socket->getOrigin() + within + ", connection closed");
}

} // namespace ThriftSupport
} // namespace Qor
