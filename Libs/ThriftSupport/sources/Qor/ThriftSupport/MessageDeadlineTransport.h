#pragma once

#include <chrono>
#include <memory>

#include <thrift/transport/TSocket.h>
#include <thrift/transport/TVirtualTransport.h>

namespace Qor
{
namespace ThriftSupport
{

// Socket transport that gives every message a deadline: once the first byte
// of a message has arrived, the rest must arrive within the deadline, or the
// read fails (TTransportException UNKNOWN, so that a server logs it; a server
// then closes the connection, a client's call fails). Between messages the
// socket's own receive time-out (the idle time-out; for a client, the wait
// for a reply to begin) holds. MessageEnded() starts the wait for the next
// message.
class MessageDeadlineTransport : public apache::thrift::transport::TVirtualTransport<MessageDeadlineTransport>
{
public:
    // Whose messages are read: the failure's text names them.
    enum class Reader
    {
        Server, // calls from a client
        Client  // replies from a server
    };

    MessageDeadlineTransport(std::shared_ptr<apache::thrift::transport::TSocket> socket, int idleTimeoutMs,
                             int deadlineMs, Reader reader = Reader::Server);

    bool isOpen() const override { return m_socket->isOpen(); }
    bool peek() override { return m_socket->peek(); }
    void open() override { m_socket->open(); }
    void close() override { m_socket->close(); }
    const std::string getOrigin() const override { return m_socket->getOrigin(); }

    uint32_t read(uint8_t* buf, uint32_t len);
    void write(const uint8_t* buf, uint32_t len) { m_socket->write(buf, len); }
    void flush() override { m_socket->flush(); }

    void MessageEnded();
    apache::thrift::transport::TSocket& Socket() const { return *m_socket; }

private:
    [[noreturn]] void Fail() const;

    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    int m_idleTimeoutMs;
    std::chrono::milliseconds m_deadline;
    Reader m_reader;
    bool m_inMessage = false;
    bool m_restoreIdle = false;
    std::chrono::steady_clock::time_point m_messageEnd;
};

} // namespace ThriftSupport
} // namespace Qor
