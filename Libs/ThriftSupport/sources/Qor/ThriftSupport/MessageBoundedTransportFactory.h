#pragma once

#include <memory>

#include <thrift/TConfiguration.h>
#include <thrift/transport/TTransport.h>

namespace Qor
{
namespace ThriftSupport
{

// Transport factory for servers: wraps each accepted connection in a
// MessageBoundedTransport with the system's limits; with a deadline, a socket
// connection also gets a MessageDeadlineTransport below it.
class MessageBoundedTransportFactory : public apache::thrift::transport::TTransportFactory
{
public:
    MessageBoundedTransportFactory();
    // idleTimeoutMs: the sockets' receive time-out (0: none); messageDeadlineMs:
    // the time a message may take once begun (0: none).
    MessageBoundedTransportFactory(int idleTimeoutMs, int messageDeadlineMs);

    std::shared_ptr<apache::thrift::transport::TTransport>
    getTransport(std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

private:
    std::shared_ptr<apache::thrift::TConfiguration> m_configuration;
    int m_idleTimeoutMs = 0;
    int m_messageDeadlineMs = 0;
};

} // namespace ThriftSupport
} // namespace Qor
