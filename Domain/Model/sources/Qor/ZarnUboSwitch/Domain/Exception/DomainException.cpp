/*
 * Builds a DomainException from a C string or a std::string plus an error code, keeping its own
 * copy of the text so that what() stays valid for the exception's lifetime.
 */
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"

namespace Qor::ZarnUboSwitch::Domain::Exception
{

// Without a code, the error is SystemError.
DomainException::DomainException(const char* message)
    : DomainException(message, Dto::ErrorCode::SystemError)
{
}

// A null message is taken as the empty text rather than read.
DomainException::DomainException(const char* message, Dto::ErrorCode code)
    : m_message(message != nullptr ? message : ""),
      m_code(code)
{
}

DomainException::DomainException(const std::string& message, Dto::ErrorCode code)
    : m_message(message),
      m_code(code)
{
}

const char* DomainException::what() const noexcept
{
    return m_message.c_str();
}

Dto::ErrorCode DomainException::Code() const noexcept
{
    return m_code;
}

} // namespace Qor::ZarnUboSwitch::Domain::Exception
