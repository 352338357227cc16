#pragma once

#include <cstdint>
#include <string>

namespace qor
{
namespace logging
{

class ILogger
{
public:
    enum Level : std::int32_t
    {
        Trace = 10,
        Debug = 20,
        Info = 30,
        Warning = 40,
        Error = 50,
        Fatal = 60,
        NoLog = 100
    };

    virtual ~ILogger() = default;
    virtual void Log(Level level, std::string const& message, char const* sourceFile, std::uint64_t line) = 0;
    virtual void SetLevel(Level level) = 0;
    virtual Level GetLevel() const = 0;

    // Exact, case-sensitive; any other word (and "NoLog") is NoLog.
    static Level FromString(std::string const& word);
    // The level's name as FromString reads it; "Unknown" for a value without one.
    static std::string ToString(Level level);
};

// Inline so that the logging libraries, which do not link the registry, have it too.
inline ILogger::Level ILogger::FromString(std::string const& word)
{
    if (word == "Trace")
        return Trace;
    if (word == "Debug")
        return Debug;
    if (word == "Info")
        return Info;
    if (word == "Warning")
        return Warning;
    if (word == "Error")
        return Error;
    if (word == "Fatal")
        return Fatal;
    return NoLog;
}

inline std::string ILogger::ToString(Level level)
{
    switch (level)
    {
    case Trace:
        return "Trace";
    case Debug:
        return "Debug";
    case Info:
        return "Info";
    case Warning:
        return "Warning";
    case Error:
        return "Error";
    case Fatal:
        return "Fatal";
    case NoLog:
        return "NoLog";
    }
    return "Unknown";
}

} // namespace logging
} // namespace qor
