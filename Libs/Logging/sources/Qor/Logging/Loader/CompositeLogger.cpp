/*
 * Fans each log call and level change out to every wrapped library logger in order. GetLevel reads
 * only the first logger, so it speaks for the others only while their levels were set through this
 * composite.
 */
#include "Qor/Logging/Loader/CompositeLogger.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

CompositeLogger::CompositeLogger(std::vector<std::shared_ptr<qor::logging::ILogger>>&& loggers)
    : m_loggers(std::move(loggers))
{
}

void CompositeLogger::Log(Level level, std::string const& message, char const* sourceFile, std::uint64_t line)
{
    for (auto const& logger : m_loggers)
        logger->Log(level, message, sourceFile, line);
}

void CompositeLogger::SetLevel(Level level)
{
    for (auto const& logger : m_loggers)
        logger->SetLevel(level);
}

qor::logging::ILogger::Level CompositeLogger::GetLevel() const
{
    return m_loggers.empty() ? NoLog : m_loggers.front()->GetLevel();
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
