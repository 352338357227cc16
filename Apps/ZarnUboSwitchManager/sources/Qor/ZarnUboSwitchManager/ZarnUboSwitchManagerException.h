#pragma once

#include <exception>
#include <string>

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The manager's own failures; main reports the text and exits with -1.
class ZarnUboSwitchManagerException : public std::exception
{
public:
    explicit ZarnUboSwitchManagerException(char const* message)
        : m_message(message ? message : "")
    {
    }
    ~ZarnUboSwitchManagerException() override = default;
    char const* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
