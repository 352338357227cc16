#pragma once

#include <functional>
#include <memory>
#include <string>

#include <thrift/TApplicationException.h>
#include <thrift/transport/TTransport.h>

#include "Qor/ThriftSupport/ThriftFactory.h"

namespace QorSystemTest
{

// A generated client of one multiplexed service on its own connection.
template <typename Client>
class ServiceConnection
{
public:
    ServiceConnection(int port, std::string const& service, int receiveTimeoutMs = 30000)
        : m_transport(
              Qor::ThriftSupport::ThriftFactory::MakeClientTransport("127.0.0.1", port, 5000, receiveTimeoutMs)),
          m_client(Qor::ThriftSupport::ThriftFactory::MakeServiceProtocol(
              Qor::ThriftSupport::ThriftFactory::MakeProtocol(m_transport), service))
    {
        m_transport->open();
    }
    ~ServiceConnection()
    {
        try
        {
            m_transport->close();
        }
        catch (...)
        {
        }
    }

    Client* operator->() { return &m_client; }
    Client& operator*() { return m_client; }

private:
    std::shared_ptr<apache::thrift::transport::TTransport> m_transport;
    Client m_client;
};

// One call on a connection of its own.
template <typename Client>
void Call(int port, std::string const& service, std::function<void(Client&)> const& call, int receiveTimeoutMs = 30000)
{
    ServiceConnection<Client> connection(port, service, receiveTimeoutMs);
    call(*connection);
}

// The text of the application exception a call ends with, or "(no exception)".
// Any other exception passes.
template <typename Client>
std::string ApplicationError(int port, std::string const& service, std::function<void(Client&)> const& call,
                             int receiveTimeoutMs = 30000)
{
    try
    {
        Call<Client>(port, service, call, receiveTimeoutMs);
    }
    catch (apache::thrift::TApplicationException const& error)
    {
        return std::string("TApplicationException: ") + error.what();
    }
    return "(no exception)";
}

} // namespace QorSystemTest
