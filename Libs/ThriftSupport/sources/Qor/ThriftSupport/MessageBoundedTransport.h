#pragma once

#include <memory>

#include <thrift/transport/TBufferTransports.h>

namespace Qor
{
namespace ThriftSupport
{

class MessageDeadlineTransport;

// Buffered transport that bounds every message it reads to the configured
// maximum message size and starts each message with a fresh allowance.
// The library's buffered transport keeps one allowance for the whole
// connection, so a long-lived connection would fail once the maximum had
// passed through it in many small messages.
class MessageBoundedTransport : public apache::thrift::transport::TBufferedTransport
{
public:
    MessageBoundedTransport(std::shared_ptr<apache::thrift::transport::TTransport> transport,
                            std::shared_ptr<apache::thrift::TConfiguration> config);

    uint32_t read_virt(uint8_t* buf, uint32_t len) override;
    uint32_t readAll_virt(uint8_t* buf, uint32_t len) override;
    // Bytes taken after a borrow() count as read.
    void consume_virt(uint32_t len) override;
    // Called once a message has been read: the next one gets a full allowance.
    uint32_t readEnd() override;

    // Bytes the current message may still use.
    long int RemainingMessageSize() const { return remainingMessageSize_; }

private:
    // The underlying transport when it holds a deadline per message (servers).
    MessageDeadlineTransport* m_deadline = nullptr;
};

} // namespace ThriftSupport
} // namespace Qor
