#pragma once

#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Support/FreePort.h"
#include "Support/RawConnection.h"
#include "Support/WaitUntil.h"

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TTransport.h>
#include <thrift/transport/TTransportException.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace Qor::ZarnUboSwitchService::Server::Testing
{

using QorTest::FreePort;
using QorTest::RawConnection;
using QorTest::WaitUntil;

// A client connection to a local server, opened once the server listens.
class Connection
{
public:
    // Waits up to the bound for the server to listen.
    explicit Connection(int port, int receiveTimeoutMs = 10000,
                        std::chrono::milliseconds bound = std::chrono::seconds(20))
    {
        // Tries every 10 ms until the bound runs out. Each try builds a fresh transport with the
        // receive time-out, replacing the one that failed to open.
        bool const opened = WaitUntil(
            [&]
            {
                try
                {
                    m_transport =
                        ThriftSupport::ThriftFactory::MakeClientTransport("127.0.0.1", port, 1000, receiveTimeoutMs);
                    m_transport->open();
                    return true;
                }
                catch (const apache::thrift::transport::TTransportException&)
                {
                    // Only transport errors count as "not listening yet" and lead to another try.
                    return false;
                }
            },
            bound, std::chrono::milliseconds(10));
        if (!opened)
        {
            // Throwing here means no half-built Connection is left for a test to use.
            throw std::runtime_error("the server does not listen");
        }
        // The protocol is made once, after the transport has opened, and every Service() call
        // wraps this same protocol.
        m_protocol = ThriftSupport::ThriftFactory::MakeProtocol(m_transport);
    }

    std::shared_ptr<apache::thrift::protocol::TProtocol> Service(const std::string& name) const
    {
        // Clients made from one Connection therefore share its single socket.
        return ThriftSupport::ThriftFactory::MakeServiceProtocol(m_protocol, name);
    }

    template <typename Client>
    Client Make(const std::string& service) const
    {
        // Client must be constructible from the service protocol.
        return Client(Service(service));
    }

private:
    std::shared_ptr<apache::thrift::transport::TTransport> m_transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
};

} // namespace Qor::ZarnUboSwitchService::Server::Testing
