#pragma once

#include <memory>

#include <thrift/TConfiguration.h>
#include <thrift/transport/TTransport.h>

namespace Qor {
namespace ThriftSupport {

// Transport factory for servers: wraps each accepted connection in a
// MessageBoundedTransport with the system's limits.
class MessageBoundedTransportFactory : public apache::thrift::transport::TTransportFactory {
public:
    MessageBoundedTransportFactory();

    std::shared_ptr<apache::thrift::transport::TTransport> getTransport(
        std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

private:
    std::shared_ptr<apache::thrift::TConfiguration> m_configuration;
};

} // namespace ThriftSupport
} // namespace Qor
