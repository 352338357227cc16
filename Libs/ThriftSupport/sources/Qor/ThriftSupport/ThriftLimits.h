#pragma once

#include <cstdint>
#include <memory>

#include <thrift/TConfiguration.h>

namespace Qor
{
namespace ThriftSupport
{

// The size bounds every server and client protocol of the system works with.
// A peer cannot make us allocate more than these for a single value, and a
// single message cannot be longer than MaxMessageSize bytes. The wire format
// is not affected.
struct ThriftLimits
{
    // The longest text or binary value the API carries is a configuration
    // dump or a log extract of a few hundred KiB; 4 MiB leaves a wide margin
    // and keeps what one connection can make us hold small.
    static constexpr int32_t MaxStringSize = 4 * 1024 * 1024;
    // The longest real lists are the multicast routes and NAT flows of a large
    // installation, some thousands of entries (neighbours and ports are far
    // fewer); 65,536 leaves a wide margin. With the largest element (a route,
    // under 200 bytes in memory) one list stays under 13 MiB.
    static constexpr int32_t MaxContainerSize = 65536;
    // Room for one string of the largest size plus the rest of its message.
    static constexpr int32_t MaxMessageSize = 2 * MaxStringSize;
    // The elements of all containers of one message together. An empty string
    // or record takes 1 to 4 bytes on the wire but 32 to a few hundred bytes in
    // memory, so the byte limit alone would let one message make us build
    // hundreds of MiB (32 lists of 65,000 empty names: 8 MB sent, 66 MB built).
    // The richest real message is the route table: 65,536 routes, each with its
    // port list; within MaxMessageSize a route carries at most about five port
    // names, so eight elements a route (the route and seven names) leave a
    // margin. Strings at this count take 16 MiB, routes with their names under 28 MB.
    static constexpr int32_t MaxMessageElements = 8 * MaxContainerSize;
    // Once its first byte has arrived, a message must be complete within this
    // time, so that a client trickling bytes cannot hold a server thread (the
    // monitoring server has only one). Idle time between messages is not counted.
    static constexpr int MessageDeadlineMs = 10000;
    static constexpr int32_t RecursionLimit = apache::thrift::TConfiguration::DEFAULT_RECURSION_DEPTH;

    // A fresh configuration carrying the limits above, for transports.
    static std::shared_ptr<apache::thrift::TConfiguration> Configuration();
};

} // namespace ThriftSupport
} // namespace Qor
