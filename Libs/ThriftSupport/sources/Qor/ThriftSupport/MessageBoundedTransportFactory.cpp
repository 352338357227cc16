#include "Qor/ThriftSupport/MessageBoundedTransportFactory.h"

#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor {
namespace ThriftSupport {

MessageBoundedTransportFactory::MessageBoundedTransportFactory()
    : m_configuration(ThriftLimits::Configuration())
{
}

std::shared_ptr<apache::thrift::transport::TTransport> MessageBoundedTransportFactory::getTransport(
    std::shared_ptr<apache::thrift::transport::TTransport> transport)
{
    return std::make_shared<MessageBoundedTransport>(std::move(transport), m_configuration);
}

} // namespace ThriftSupport
} // namespace Qor
