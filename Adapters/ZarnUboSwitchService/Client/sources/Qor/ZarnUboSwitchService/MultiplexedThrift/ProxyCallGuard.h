#pragma once

#include <memory>
#include <utility>

#include <thrift/Thrift.h>

#include "SwitchApi_types.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// The one failure translation of every backend proxy. Runs a call and turns
//  - a Fault_t refusal into DomainException(What, code mapped from ErrCode),
//    after the Error record "Error Code: <code name> - Error: <What>";
//  - a transport receive time-out into DomainException(what(), TimeOut), so that
//    a slow backend is not taken for a refusal or a lost connection;
//  - every other Thrift exception (connection refused or lost, protocol error,
//    application exception, the management API's Fault) into
//    DomainException(what()), code SystemError;
// each of the last two after the Error record "Error: <what()>". Any other
// exception passes unchanged.
class ProxyCallGuard
{
public:
    template <typename Call>
    static decltype(auto) Run(const std::shared_ptr<qor::logging::ILogger>& logger, Call&& call)
    {
        try
        {
            return std::forward<Call>(call)();
        }
        catch (const QorSwitchApi::Fault_t& fault)
        {
            ThrowRefusal(logger, fault);
        }
        catch (const apache::thrift::TException& failure)
        {
            ThrowFailure(logger, failure);
        }
    }

    [[noreturn]] static void ThrowRefusal(const std::shared_ptr<qor::logging::ILogger>& logger,
                                          const QorSwitchApi::Fault_t& fault);
    [[noreturn]] static void ThrowFailure(const std::shared_ptr<qor::logging::ILogger>& logger,
                                          const apache::thrift::TException& failure);
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
