#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Why a business command gave no domain reply. The default value means no error.
class Error
{
public:
    // "internal-error", the key of every error the business commands make.
    static const std::string& InternalErrorKey();
    // The error of an exception inside Execute.
    static Error OperationFailedError();
    // The error of a domain command that did not complete in time.
    static Error TimeOutError();

    std::string Key;
    std::string Message;
    std::int64_t Time = 0; // seconds since the epoch, system clock
    std::int32_t Kind = 0;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
