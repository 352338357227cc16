/*
 * Gives tests a Thrift binary-protocol connection to a loopback port on which they can write raw
 * bytes or hand-built messages and read the replies. The constructor connects and stacks a
 * TSocket, a buffered transport and a binary protocol over one descriptor. Send and SendEmptyCall
 * go through the buffered transport, so anything written to Protocol() beforehand goes out with
 * them on flush. ReadUntil and ClosedByServer read the descriptor directly, below the transport.
 */
#include "RawConnection.h"

#include <thrift/TApplicationException.h>
#include <thrift/transport/TTransportException.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace QorTest
{

using namespace apache::thrift;

// Only loopback is dialled; a socket or connect failure gives -1, and a descriptor that failed to
// connect is closed before returning.
int ConnectLoopback(int port)
{
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

RawConnection::RawConnection(int port, OnRefusal onRefusal)
{
    int const fd = ConnectLoopback(port);
    if (fd < 0)
    {
        if (onRefusal == OnRefusal::Throw)
        {
            throw std::runtime_error("cannot connect");
        }
        // With Report, all three members stay null: Connected() is false and Descriptor() returns
        // -1.
        return;
    }
    // The socket owns the descriptor from here on.
    m_socket = std::make_shared<transport::TSocket>(fd);
    // Writes collect in this buffer until flush, so one flush can carry both bytes from Protocol()
    // and the bytes passed in.
    m_transport = std::make_shared<transport::TBufferedTransport>(m_socket);
    m_protocol = std::make_shared<protocol::TBinaryProtocol>(m_transport);
}

RawConnection::~RawConnection()
{
    Close();
}

int RawConnection::Descriptor() const
{
    return m_socket ? static_cast<int>(m_socket->getSocketFD()) : -1;
}

void RawConnection::Send(std::string const& bytes)
{
    try
    {
        // Any Thrift exception is dropped, including the "not connected" one from SendBytes.
        SendBytes(bytes);
    }
    catch (TException const&)
    {
        // the peer has gone; what the test checks comes next
    }
}

void RawConnection::SendBytes(std::string const& bytes)
{
    if (!m_transport)
    {
        throw transport::TTransportException(transport::TTransportException::NOT_OPEN, "not connected");
    }
    m_transport->write(reinterpret_cast<uint8_t const*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    m_transport->flush();
}

void RawConnection::SendEmptyCall(std::string const& name, int32_t seqid, protocol::TMessageType type)
{
    // The body is a struct with only its stop field, so it carries no arguments.
    m_protocol->writeMessageBegin(name, type, seqid);
    m_protocol->writeStructBegin("");
    m_protocol->writeFieldStop();
    m_protocol->writeStructEnd();
    m_protocol->writeMessageEnd();
    m_transport->flush();
}

RawReply RawConnection::ReadReply()
{
    RawReply reply;
    m_protocol->readMessageBegin(reply.name, reply.type, reply.seqid);
    // An exception message carries a TApplicationException, whose type and text are kept; any
    // other body is skipped unread as one struct.
    if (reply.type == protocol::T_EXCEPTION)
    {
        TApplicationException exception;
        exception.read(m_protocol.get());
        reply.exceptionType = exception.getType();
        reply.exceptionText = exception.what();
    }
    else
    {
        m_protocol->skip(protocol::T_STRUCT);
    }
    m_protocol->readMessageEnd();
    return reply;
}

std::string RawConnection::ReadUntil(std::string const& text) const
{
    int const fd = Descriptor();
    // The 10-second receive time-out stays set on the socket, so it also bounds later reads such
    // as ClosedByServer's.
    timeval const timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string received;
    char buffer[4096];
    for (;;)
    {
        ssize_t const n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
        {
            return received;
        }
        received.append(buffer, static_cast<std::size_t>(n));
        // The search covers everything received, so text split across two chunks is still found.
        if (received.find(text) != std::string::npos)
        {
            return received;
        }
    }
}

bool RawConnection::ClosedByServer() const
{
    int const fd = Descriptor();
    char buffer[256];
    for (;;)
    {
        // Data still arriving is read and discarded until end of file or an error. Only ECONNRESET
        // among the errors counts as closed, so a receive time-out returns false.
        auto const n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n == 0)
        {
            return true;
        }
        if (n < 0)
        {
            return errno == ECONNRESET;
        }
    }
}

void RawConnection::Close()
{
    if (!m_socket)
    {
        return;
    }
    try
    {
        m_socket->close();
    }
    catch (TException const&)
    {
        // already gone
    }
    // The protocol and the transport hold the socket, so they are released before it.
    m_protocol.reset();
    m_transport.reset();
    m_socket.reset();
}

} // namespace QorTest
