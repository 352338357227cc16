#pragma once

#include <map>
#include <memory>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include "qor/logging/ILogger.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

// A named logger over spdlog; all loggers of one factory share its sink.
// Lines at Warning and above are flushed to the file as they are written.
class SpdLogger : public qor::logging::ILogger
{
public:
    SpdLogger(std::string name, std::shared_ptr<spdlog::sinks::sink> sink);

    void Log(Level level, std::string const& message, char const* sourceFile, std::uint64_t line) override;
    // Flushes the shared file as well.
    void SetLevel(Level level) override;
    Level GetLevel() const override;

    // Writes the text as it is: braces are never taken as placeholders.
    void Log(Level level, std::string const& text);
    // "file(line)|" while the logger is at Debug or below, else empty.
    std::string PrintPrefix(char const* sourceFile, std::uint64_t line) const;

    static spdlog::level::level_enum LoggerLevel2SpdlogLevel(Level level);
    static Level SpdlogLevel2LoggerLevel(spdlog::level::level_enum level);

    static std::map<Level, spdlog::level::level_enum> const loggerlevel2SpdlogLevel;
    static std::map<spdlog::level::level_enum, Level> const spdlogLevel2LoggerLevel;

private:
    std::shared_ptr<spdlog::logger> m_logger;
};

} // namespace Logger
} // namespace Spd
} // namespace Qor
