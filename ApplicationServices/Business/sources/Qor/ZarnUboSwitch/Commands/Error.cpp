/*
 * Builds the internal errors the business commands report: the shared key, a fixed message, the
 * system-clock time in whole seconds and kind 2, which CommandResult's status check treats as
 * failed.
 */
#include "Qor/ZarnUboSwitch/Commands/Error.h"

#include <chrono>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

namespace
{

constexpr std::int32_t InternalErrorKind = 2;

Error InternalError(const char* message)
{
    Error error;
    error.Key = Error::InternalErrorKey();
    error.Message = message;
    error.Time =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    error.Kind = InternalErrorKind;
    return error;
}

} // namespace

const std::string& Error::InternalErrorKey()
{
    // Built once on first use; every caller gets the same string.
    static const std::string key = "internal-error";
    return key;
}

Error Error::OperationFailedError()
{
    return InternalError("Operation failed");
}

Error Error::TimeOutError()
{
    return InternalError("Internal communication error (timeout)");
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
