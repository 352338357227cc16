#pragma once

#include <cstdint>
#include <memory>

#include <thrift/TConfiguration.h>

namespace Qor {
namespace ThriftSupport {

// The size bounds every server and client protocol of the system works with.
// A peer cannot make us allocate more than these for a single value, and a
// single message cannot be longer than MaxMessageSize bytes. The wire format
// is not affected.
struct ThriftLimits {
    static constexpr int32_t MaxStringSize = 16 * 1024 * 1024;
    static constexpr int32_t MaxContainerSize = 1000000;
    // Room for one string of the largest size plus the rest of its message.
    static constexpr int32_t MaxMessageSize = 2 * MaxStringSize;
    static constexpr int32_t RecursionLimit = apache::thrift::TConfiguration::DEFAULT_RECURSION_DEPTH;

    // A fresh configuration carrying the limits above, for transports.
    static std::shared_ptr<apache::thrift::TConfiguration> Configuration();
};

} // namespace ThriftSupport
} // namespace Qor
