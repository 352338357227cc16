#pragma once

#include <string>

namespace Qor
{
namespace ZarnUboSwitchManager
{

// Daemon waits for SIGTERM; Console runs the menu on the main thread.
class RunningMode
{
public:
    enum Value
    {
        Daemon = 0,
        Console = 1
    };

    constexpr RunningMode(Value value = Daemon)
        : m_value(value)
    {
    }
    constexpr operator Value() const { return m_value; }

    // "Console" in any case.
    static bool IsConsoleMode(std::string const& text);

private:
    Value m_value;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
