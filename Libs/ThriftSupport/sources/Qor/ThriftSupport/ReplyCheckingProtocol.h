#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <thrift/protocol/TProtocolDecorator.h>

namespace Qor
{
namespace ThriftSupport
{

// Client-side protocol decorator that checks every reply header against the
// call it answers. It remembers the method name of each call written through
// it (by sequence id) and, on reading a message header:
//  - a message that is neither a reply nor an exception, or a reply under
//    another name than the call's, is consumed to its end and the read fails
//    with TProtocolException INVALID_DATA, so the client reads nothing beyond
//    that message;
//  - an exception message passes unchanged.
// A reply whose sequence id matches no call is checked against the one call
// outstanding, if there is exactly one (synchronous clients send every call
// with sequence id 0 and accept any id back).
// Client construction: place it outermost, over a TMultiplexedProtocol when
// the connection is multiplexed, so that it sees the bare method names.
class ReplyCheckingProtocol : public apache::thrift::protocol::TProtocolDecorator
{
public:
    explicit ReplyCheckingProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol);

    uint32_t writeMessageBegin_virt(const std::string& name, const apache::thrift::protocol::TMessageType messageType,
                                    const int32_t seqid) override;
    uint32_t readMessageBegin_virt(std::string& name, apache::thrift::protocol::TMessageType& messageType,
                                   int32_t& seqid) override;

private:
    // The name of the call that a reply with this sequence id answers; empty
    // when no call can be told.
    std::string TakeExpectedName(int32_t seqid);
    [[noreturn]] void DiscardMessageAndFail();

    std::shared_ptr<apache::thrift::protocol::TProtocol> m_inner;
    std::mutex m_mutex; // concurrent clients write and read on different threads
    std::map<int32_t, std::string> m_pendingCalls;
};

} // namespace ThriftSupport
} // namespace Qor
