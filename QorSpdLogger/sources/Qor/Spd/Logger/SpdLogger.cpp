/*
 * Adapts the library's ILogger to one spdlog logger. Each level is translated through two fixed
 * tables, and messages are written without formatting. The threshold lives in the spdlog logger
 * itself, so SetLevel and GetLevel read and write the same state. The overload that takes a source
 * location builds its prefix, then passes through the plain Log, which drops anything that maps to
 * off.
 */
#include "Qor/Spd/Logger/SpdLogger.h"

#include <iostream>

namespace Qor
{
namespace Spd
{
namespace Logger
{

using qor::logging::ILogger;
namespace spd = spdlog::level;

// There are seven pairs. NoLog maps to off, which Log treats as "write nothing".
std::map<ILogger::Level, spd::level_enum> const SpdLogger::loggerlevel2SpdlogLevel = {
    {Trace, spd::trace}, {Debug, spd::debug},    {Info, spd::info}, {Warning, spd::warn},
    {Error, spd::err},   {Fatal, spd::critical}, {NoLog, spd::off},
};

// This is the inverse of the table above, and the two must stay in step. Otherwise GetLevel after
// SetLevel reads back a different level.
std::map<spd::level_enum, ILogger::Level> const SpdLogger::spdlogLevel2LoggerLevel = {
    {spd::trace, Trace}, {spd::debug, Debug},    {spd::info, Info}, {spd::warn, Warning},
    {spd::err, Error},   {spd::critical, Fatal}, {spd::off, NoLog},
};

SpdLogger::SpdLogger(std::string name, std::shared_ptr<spdlog::sinks::sink> sink)
{
    try
    {
        m_logger = std::make_shared<spdlog::logger>(std::move(name), std::move(sink));
        // A crash must not take the last warnings and errors with it; lines
        // below Warning stay in the file buffer, written in blocks.
        m_logger->flush_on(spd::warn);
    }
    catch (spdlog::spdlog_ex const& error)
    {
        // The error is printed and then rethrown unchanged, so the caller still receives the
        // spdlog exception.
        std::cout << error.what() << std::endl;
        throw;
    }
    catch (...)
    {
        std::cout << "Something Caught !" << std::endl;
        throw;
    }
}

void SpdLogger::Log(Level level, std::string const& message, char const* sourceFile, std::uint64_t line)
{
    // Example: with the logger at Debug, Log(Info, "x", "a.cpp", 7) writes "a.cpp(7)|x".
    Log(level, PrintPrefix(sourceFile, line) + message);
}

void SpdLogger::Log(Level level, std::string const& text)
{
    spd::level_enum const spdLevel = LoggerLevel2SpdlogLevel(level);
    // Levels missing from the table also arrive here as off, so they are dropped.
    if (spdLevel == spd::off)
        return;
    m_logger->log(spdLevel, spdlog::string_view_t(text.data(), text.size()));
}

std::string SpdLogger::PrintPrefix(char const* sourceFile, std::uint64_t line) const
{
    // This compares the logger's threshold, not the level of the message being written.
    if (GetLevel() > Debug)
        return {};
    return std::string(sourceFile) + "(" + std::to_string(line) + ")|";
}

void SpdLogger::SetLevel(Level level)
{
    m_logger->set_level(LoggerLevel2SpdlogLevel(level));
    m_logger->flush();
}

ILogger::Level SpdLogger::GetLevel() const
{
    return SpdlogLevel2LoggerLevel(m_logger->level());
}

spd::level_enum SpdLogger::LoggerLevel2SpdlogLevel(Level level)
{
    auto const found = loggerlevel2SpdlogLevel.find(level);
    // A level without an entry becomes off.
    return found == loggerlevel2SpdlogLevel.end() ? spd::off : found->second;
}

ILogger::Level SpdLogger::SpdlogLevel2LoggerLevel(spd::level_enum level)
{
    auto const found = spdlogLevel2LoggerLevel.find(level);
    // A spdlog level outside the table reads back as NoLog.
    return found == spdlogLevel2LoggerLevel.end() ? NoLog : found->second;
}

} // namespace Logger
} // namespace Spd
} // namespace Qor
