#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// Same numbers as the switch API's wire error codes.
enum class ErrorCode : std::int32_t
{
    NoError = 0,
    UnknownError = 1,
    SystemError = 2,
    InvalidArgument = 3,
    RuntimeError = 4,
    TimeOut = 5,
    NotFound = 6,
    NotConfigured = 7,
    NotImplemented = 8,
    OutOfRange = 9,
    AlreadyInUse = 10,
    __LAST__ = 11
};

std::string ToString(ErrorCode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
