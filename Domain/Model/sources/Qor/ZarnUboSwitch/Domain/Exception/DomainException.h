/*
 * Declares the domain's exception: a std::exception that carries a message and an ErrorCode, read
 * back through what() and Code().
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"

#include <exception>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Exception
{

// The one exception type of the domain and business layers.
class DomainException : public std::exception
{
public:
    explicit DomainException(const char* message);
    DomainException(const char* message, Dto::ErrorCode code);
    // With only a std::string, the code defaults to SystemError, as it does for the single
    // C-string constructor.
    explicit DomainException(const std::string& message, Dto::ErrorCode code = Dto::ErrorCode::SystemError);
    ~DomainException() override = default;

    const char* what() const noexcept override;
    Dto::ErrorCode Code() const noexcept;

private:
    std::string m_message;
    Dto::ErrorCode m_code;
};

} // namespace Qor::ZarnUboSwitch::Domain::Exception
