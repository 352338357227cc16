/*
 * Helpers for tests that run a server on a local port and talk to it. FreePort picks a port, and
 * WaitUntil polls a condition within a time bound. Connection retries opening a Thrift client
 * transport until the server accepts it, then hands out protocols per service over that one
 * transport. RawConnection is a bare TCP socket for sending arbitrary bytes and seeing whether the
 * server drops the connection. FreePort releases its port before returning it, so another socket
 * may take it before the server binds.
 */
#pragma once

#include "Qor/ThriftSupport/ThriftFactory.h"

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TTransport.h>
#include <thrift/transport/TTransportException.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace Qor::ZarnUboSwitchService::Server::Testing
{

// A port nobody listens on at the moment.
inline int FreePort()
{
    // Binding to port 0 makes the system pick a free port, which getsockname then reads back.
    int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        throw std::runtime_error("no free port");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

// Polls until the condition holds or the (generous) bound has passed.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = std::chrono::seconds(20))
{
    auto const end = std::chrono::steady_clock::now() + bound;
    while (!condition())
    {
        // The condition runs before the deadline is checked, so even a zero bound tries it once.
        if (std::chrono::steady_clock::now() > end)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A client connection to a local server, opened once the server listens.
class Connection
{
public:
    // Waits up to the bound for the server to listen.
    explicit Connection(int port, int receiveTimeoutMs = 10000,
                        std::chrono::milliseconds bound = std::chrono::seconds(20))
    {
        // Each attempt makes a new transport; only TTransportException counts as the server not
        // listening yet, and any other exception leaves the constructor.
        bool const opened = WaitUntil([&] {
            try
            {
                m_transport = ThriftSupport::ThriftFactory::MakeClientTransport("127.0.0.1", port, 1000, receiveTimeoutMs);
                m_transport->open();
                return true;
            }
            catch (const apache::thrift::transport::TTransportException&)
            {
                return false;
            }
        }, bound);
        if (!opened)
        {
            throw std::runtime_error("the server does not listen");
        }
        // The protocol is built once, after a successful open, and every service protocol from
        // Service wraps it, so all clients from Make share the one transport.
        m_protocol = ThriftSupport::ThriftFactory::MakeProtocol(m_transport);
    }

    std::shared_ptr<apache::thrift::protocol::TProtocol> Service(const std::string& name) const
    {
        return ThriftSupport::ThriftFactory::MakeServiceProtocol(m_protocol, name);
    }

    template <typename Client>
    Client Make(const std::string& service) const
    {
        return Client(Service(service));
    }

private:
    std::shared_ptr<apache::thrift::transport::TTransport> m_transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
};

// A plain TCP connection for bytes that no client would send.
class RawConnection
{
public:
    explicit RawConnection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        // connect is tried only once, with no waiting as in Connection, so the server must already
        // listen.
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            throw std::runtime_error("cannot connect");
        }
    }
    ~RawConnection() { Close(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE; the count sent is not
    // checked.
    void Send(const std::string& bytes) const
    {
        ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // True when the server has closed the connection (read returns end of file).
    bool ClosedByServer() const
    {
        char buffer[256];
        for (;;)
        {
            // Received data is dropped until end of file or an error; with no receive timeout set,
            // this blocks while the connection stays open and silent.
            auto const n = ::recv(m_fd, buffer, sizeof(buffer), 0);
            if (n == 0)
            {
                return true;
            }
            if (n < 0)
            {
                // A reset also counts as closed by the server; any other error counts as not
                // closed.
                return errno == ECONNRESET;
            }
        }
    }
    void Close()
    {
        // m_fd goes to -1 so that the destructor after an explicit Close does not close the
        // descriptor a second time.
        if (m_fd >= 0)
        {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    int m_fd = -1;
};

} // namespace Qor::ZarnUboSwitchService::Server::Testing
