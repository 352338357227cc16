#pragma once

#include <exception>
#include <string>

namespace Qor
{
namespace LibraryLoader
{

// A library could not be opened or lacks the asked entry point.
class LibraryLoaderException : public std::exception
{
public:
    explicit LibraryLoaderException(char const* message)
        : m_message(message)
    {
    }
    char const* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace LibraryLoader
} // namespace Qor
