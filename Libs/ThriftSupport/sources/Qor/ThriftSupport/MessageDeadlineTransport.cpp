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
                                                   int idleTimeoutMs, int deadlineMs)
    : TVirtualTransport(socket->getConfiguration()),
      m_socket(std::move(socket)),
      m_idleTimeoutMs(std::max(idleTimeoutMs, 0)),
      m_deadline(deadlineMs)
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
    auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(m_messageEnd - Clock::now()).count();
    if (left <= 0)
    {
        Fail();
    }
    int const wait =
        m_idleTimeoutMs > 0 ? std::min<int>(static_cast<int>(left), m_idleTimeoutMs) : static_cast<int>(left);
    m_socket->setRecvTimeout(std::max(wait, 1));
    m_restoreIdle = true;
    try
    {
        return m_socket->read(buf, len);
    }
    catch (TTransportException const& error)
    {
        if (error.getType() == TTransportException::TIMED_OUT && Clock::now() >= m_messageEnd)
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
    throw TTransportException(TTransportException::UNKNOWN,
                              "Message from " + m_socket->getOrigin() + " not complete within " +
                                  std::to_string(m_deadline.count()) + " ms, connection closed");
}

} // namespace ThriftSupport
} // namespace Qor
