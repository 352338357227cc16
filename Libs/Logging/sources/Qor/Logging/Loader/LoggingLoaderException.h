#pragma once

#include <exception>
#include <string>

namespace Qor
{
namespace Logging
{
namespace Loader
{

// The logger configuration file could not be read or parsed.
class LoggingLoaderException : public std::exception
{
public:
    explicit LoggingLoaderException(char const* message)
        : m_message(message)
    {
    }
    char const* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
