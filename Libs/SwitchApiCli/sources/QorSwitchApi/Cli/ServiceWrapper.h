#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "QorSwitchApi/Cli/ThriftClient.h"
#include "SwitchApi_types.h"

namespace QorSwitchApi
{
namespace Cli
{

// What every service wrapper shares: the default request header and the
// generated client of the service on its multiplexed protocol over the
// given connection. Wrappers neither open nor close the connection and let
// every exception through.
template <typename Client>
class ServiceWrapper
{
public:
    QorSwitchApi::Header_t header;
    std::shared_ptr<Client> client;

protected:
    ServiceWrapper(std::shared_ptr<ThriftClient> const& thrift, char const* serviceName, char const* clientName)
    {
        if (thrift)
        {
            client = std::make_shared<Client>(thrift->MultiplexedProtocol(serviceName));
        }
        if (!client)
        {
            throw std::runtime_error(std::string("Can't make shared ptr on ") + clientName);
        }
    }
};

// The constructor of one wrapper: service name and generated client class.
#define QOR_CLI_WRAPPER(Wrapper, Service)                                                                              \
    explicit Wrapper(std::shared_ptr<ThriftClient> const& thrift)                                                      \
        : ServiceWrapper<QorSwitchApi::Service##Client>(thrift, #Service, #Service "Client")                           \
    {                                                                                                                  \
    }

} // namespace Cli
} // namespace QorSwitchApi
