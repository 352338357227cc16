#pragma once

#include "Qor/ZarnUboSwitchService/Thrift/WireConversions.h"
#include "qor/logging/ILogger.h"
#include "qor/logging/LogMacros.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// The registry's logger of that name (empty without a logging library).
std::shared_ptr<qor::logging::ILogger> GetHandlerLogger(const std::string& name);

// What every handler holds: its facade and its logger. The handler classes implement
// their generated service interface through it and keep no other state.
template <typename ServiceInterface, typename FacadeInterface>
class ServerHandler : public ServiceInterface
{
public:
    using Facade = FacadeInterface;

protected:
    ServerHandler(std::shared_ptr<Facade> facade, const std::string& loggerName)
        : m_facade(std::move(facade)),
          m_logger(GetHandlerLogger(loggerName))
    {
        // Without a facade every call would dereference nothing.
        if (!m_facade)
        {
            throw std::invalid_argument("The " + loggerName + " handler needs a facade");
        }
    }

    const std::shared_ptr<Facade> m_facade;
    const std::shared_ptr<qor::logging::ILogger> m_logger;
};

// Leaves as a standard exception, which the generated processor answers to the caller.
[[noreturn]] void ThrowUnknownFailure();

// One facade operation with every wire argument converted to its domain value. Any
// exception that is not a standard one is turned into one, so that the processor
// answers it and no exception of any kind reaches a worker of the server.
template <typename Facade, typename Result, typename... Params, typename... Args>
Result Forward(const std::shared_ptr<Facade>& facade, Result (Facade::*operation)(Params...), const Args&... args)
{
    try
    {
        return ((*facade).*operation)(FromWire(args)...);
    }
    catch (const std::exception&)
    {
        throw;
    }
    catch (...)
    {
        ThrowUnknownFailure();
    }
}

// The same for an operation with a result: the result's wire form replaces the
// out-parameter, which a failure leaves untouched.
template <typename Out, typename Facade, typename Result, typename... Params, typename... Args>
void ForwardInto(Out& result, const std::shared_ptr<Facade>& facade, Result (Facade::*operation)(Params...),
                 const Args&... args)
{
    try
    {
        result = ToWire(((*facade).*operation)(FromWire(args)...));
    }
    catch (const std::exception&)
    {
        throw;
    }
    catch (...)
    {
        ThrowUnknownFailure();
    }
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift

// The body of a handler operation: the Info record "Server <logText> Called", then the
// facade operation of the handler's facade with the wire arguments converted.
#define QOR_SERVER_CALL(logText, operation, ...)                                                                       \
    QOR_LOG_INFO(m_logger, "Server " logText " Called");                                                               \
    return ::Qor::ZarnUboSwitchService::Server::Thrift::Forward(m_facade, &Facade::operation, ##__VA_ARGS__)

// The same for an operation whose result goes into the out-parameter `result`.
#define QOR_SERVER_QUERY(result, logText, operation, ...)                                                              \
    QOR_LOG_INFO(m_logger, "Server " logText " Called");                                                               \
    ::Qor::ZarnUboSwitchService::Server::Thrift::ForwardInto(result, m_facade, &Facade::operation, ##__VA_ARGS__)
