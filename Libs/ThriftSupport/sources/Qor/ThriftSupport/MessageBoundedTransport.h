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
// Opening and closing start afresh: nothing read or written on one
// connection (the rest of a refused message, a reply nobody asked for) is
// kept for the next one.
class MessageBoundedTransport : public apache::thrift::transport::TBufferedTransport
{
public:
    MessageBoundedTransport(std::shared_ptr<apache::thrift::transport::TTransport> transport,
                            std::shared_ptr<apache::thrift::TConfiguration> config);

    void open() override;
    // Closes the connection even when the last flush fails (that failure is thrown after).
    void close() override;

    uint32_t read_virt(uint8_t* buf, uint32_t len) override;
    uint32_t readAll_virt(uint8_t* buf, uint32_t len) override;
    // Bytes taken after a borrow() are counted by the library's consume(), once.
    // Called once a message has been read: the next one gets a full allowance.
    uint32_t readEnd() override;

    // For a synchronous client about to send a call: whatever has come and not
    // been read (buffered, or waiting in the socket) can't answer that call and
    // is dropped, so a reply the peer added to an earlier one is never taken.
    void DropUnread();

    // Bytes the current message may still use.
    long int RemainingMessageSize() const { return remainingMessageSize_; }

private:
    // Empties both buffers and starts a fresh message.
    void Discard();
    // A full allowance and no deadline running: the next byte begins a message.
    void StartMessage();

    // The underlying transport when it holds a deadline per message.
    MessageDeadlineTransport* m_deadline = nullptr;
};

} // namespace ThriftSupport
} // namespace Qor
