#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor
{
namespace ThriftSupport
{

std::shared_ptr<apache::thrift::TConfiguration> ThriftLimits::Configuration()
{
    // Copied, not bound to a reference: the library declares the constant without defining it.
    int const frameSize = apache::thrift::TConfiguration::DEFAULT_MAX_FRAME_SIZE;
    return std::make_shared<apache::thrift::TConfiguration>(MaxMessageSize, frameSize, RecursionLimit);
}

} // namespace ThriftSupport
} // namespace Qor
