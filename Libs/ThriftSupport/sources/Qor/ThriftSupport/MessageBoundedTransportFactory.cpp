/*
 * Builds the per-connection transport stack for a server. Each accepted transport is wrapped in a
 * MessageBoundedTransport that uses one configuration from ThriftLimits. When a message deadline
 * is set and the transport is a TSocket, a MessageDeadlineTransport goes between them.
 */
#include "Qor/ThriftSupport/MessageBoundedTransportFactory.h"

#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/MessageDeadlineTransport.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor
{
namespace ThriftSupport
{

// Both time-outs stay 0 here, so getTransport never adds the deadline layer.
MessageBoundedTransportFactory::MessageBoundedTransportFactory()
    : m_configuration(ThriftLimits::Configuration())
{
}

MessageBoundedTransportFactory::MessageBoundedTransportFactory(int idleTimeoutMs, int messageDeadlineMs)
    : m_configuration(ThriftLimits::Configuration()),
      m_idleTimeoutMs(idleTimeoutMs),
      m_messageDeadlineMs(messageDeadlineMs)
{
}

std::shared_ptr<apache::thrift::transport::TTransport>
MessageBoundedTransportFactory::getTransport(std::shared_ptr<apache::thrift::transport::TTransport> transport)
{
    if (m_messageDeadlineMs > 0)
    {
        // A transport that is not a TSocket gets no deadline layer, even when a deadline is set.
        if (auto socket = std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(transport))
        {
            transport =
                std::make_shared<MessageDeadlineTransport>(std::move(socket), m_idleTimeoutMs, m_messageDeadlineMs);
        }
    }
    return std::make_shared<MessageBoundedTransport>(std::move(transport), m_configuration);
}

} // namespace ThriftSupport
} // namespace Qor
