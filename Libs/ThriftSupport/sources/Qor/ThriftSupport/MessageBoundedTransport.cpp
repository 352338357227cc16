/*
 * Wraps the library's buffered transport and gives it a fresh per-message byte allowance whenever
 * a message ends, the connection opens or closes, or unread data is dropped. At the same points it
 * ends the deadline of an underlying MessageDeadlineTransport.
 */
#include "Qor/ThriftSupport/MessageBoundedTransport.h"

#include "Qor/ThriftSupport/MessageDeadlineTransport.h"

#include <sys/socket.h>

#include <exception>
#include <utility>

#include <thrift/transport/TSocket.h>

namespace Qor
{
namespace ThriftSupport
{

// m_deadline is null unless the underlying transport is a MessageDeadlineTransport; every use
// checks for this.
MessageBoundedTransport::MessageBoundedTransport(std::shared_ptr<apache::thrift::transport::TTransport> transport,
                                                 std::shared_ptr<apache::thrift::TConfiguration> config)
    : TBufferedTransport(std::move(transport), std::move(config)),
      m_deadline(dynamic_cast<MessageDeadlineTransport*>(getUnderlyingTransport().get()))
{
}

uint32_t MessageBoundedTransport::read_virt(uint8_t* buf, uint32_t len)
{
    uint32_t const got = TBufferedTransport::read(buf, len);
    // Counted after the read, by the bytes that actually arrived; counting past the allowance
    // makes the read fail.
    countConsumedMessageBytes(got);
    return got;
}

uint32_t MessageBoundedTransport::readAll_virt(uint8_t* buf, uint32_t len)
{
    // Refuse before reading, so an oversized message fails at once.
    countConsumedMessageBytes(len);
    return TBufferedTransport::readAll(buf, len);
}

void MessageBoundedTransport::open()
{
    Discard();
    TBufferedTransport::open();
}

void MessageBoundedTransport::close()
{
    // A flush failure is held so that the underlying close and the buffer reset still happen
    // before it is rethrown.
    std::exception_ptr failure;
    try
    {
        flush();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    getUnderlyingTransport()->close();
    Discard();
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

void MessageBoundedTransport::Discard()
{
    initPointers();
    StartMessage();
}

void MessageBoundedTransport::StartMessage()
{
    resetConsumedMessageSize();
    if (m_deadline != nullptr)
    {
        m_deadline->MessageEnded();
    }
}

void MessageBoundedTransport::DropUnread()
{
    // Empties the read buffer by pointing it at zero bytes; the write buffer is left alone.
    setReadBuffer(rBuf_.get(), 0);
    StartMessage();
    auto* socket = m_deadline != nullptr ? &m_deadline->Socket()
                                         : dynamic_cast<apache::thrift::transport::TSocket*>(transport_.get());
    if (socket == nullptr || !socket->isOpen())
    {
        return;
    }
    // Bounded, so that a peer streaming without pause can't keep us here.
    uint8_t sink[4096];
    // At most the maximum message size is read and dropped; recv with MSG_DONTWAIT returns at once
    // when nothing is waiting, and 0 or an error ends the loop.
    for (long int dropped = 0; dropped < getMaxMessageSize();)
    {
        ssize_t const got = ::recv(socket->getSocketFD(), sink, sizeof sink, MSG_DONTWAIT);
        if (got <= 0)
        {
            return;
        }
        dropped += got;
    }
}

uint32_t MessageBoundedTransport::readEnd()
{
    resetConsumedMessageSize();
    if (m_deadline != nullptr)
    {
        m_deadline->MessageEnded();
    }
    return TBufferedTransport::readEnd();
}

} // namespace ThriftSupport
} // namespace Qor
