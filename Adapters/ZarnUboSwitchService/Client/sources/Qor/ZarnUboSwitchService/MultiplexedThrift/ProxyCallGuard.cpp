/*
 * Turns the failure of a generated-client call into a DomainException after logging it.
 * ThrowRefusal handles a Fault_t sent back by the backend, keeping its text and mapping its code
 * to the domain's ErrorCode. ThrowFailure handles any other Thrift exception, and only a transport
 * time-out gets a code of its own.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ProxyCallGuard.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <thrift/transport/TTransportException.h>

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumConverter;

void ProxyCallGuard::ThrowRefusal(const std::shared_ptr<qor::logging::ILogger>& logger,
                                  const QorSwitchApi::Fault_t& fault)
{
    const ErrorCode code = EnumConverter::FromGeneratedEnum(fault.ErrCode);
    // The text is escaped only for the log; the exception carries fault.What unchanged.
    QOR_LOG_ERROR(logger, "Error Code: " << ZarnUboSwitch::Domain::Dto::ToString(code)
                                         << " - Error: " << ZarnUboSwitch::Domain::Dto::TextForm::Escape(fault.What));
    throw DomainException(fault.What, code);
}

void ProxyCallGuard::ThrowFailure(const std::shared_ptr<qor::logging::ILogger>& logger,
                                  const apache::thrift::TException& failure)
{
    QOR_LOG_ERROR(logger, "Error: " << ZarnUboSwitch::Domain::Dto::TextForm::Escape(failure.what()));
    // The dynamic_cast yields null for every other TException kind, such as protocol or
    // application errors, and all of those become SystemError.
    const auto* transport = dynamic_cast<const apache::thrift::transport::TTransportException*>(&failure);
    const bool timedOut =
        transport != nullptr && transport->getType() == apache::thrift::transport::TTransportException::TIMED_OUT;
    throw DomainException(std::string(failure.what()), timedOut ? ErrorCode::TimeOut : ErrorCode::SystemError);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
