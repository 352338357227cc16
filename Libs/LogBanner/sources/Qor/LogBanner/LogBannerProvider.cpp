/*
 * Builds a banner line naming the logging level held by the global Loggers instance, framed by 33
 * dashes on each side. ToString pads each level name to seven characters so the line keeps one
 * width.
 */
#include "Qor/LogBanner/LogBannerProvider.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor
{
namespace LogBanner
{

using qor::logging::ILogger;

LogBannerProvider::LogBannerProvider(std::shared_ptr<ILogger> const& logger)
    : m_logger(logger)
{
}

std::string LogBannerProvider::GetBanner()
{
    std::string const dashes(33, '-');
    return dashes + " Criticity threshold: " + ToString(Logging::Loader::Loggers::GetInstance()->GetLoggingLevel()) +
           " " + dashes;
}

std::string LogBannerProvider::ToString(ILogger::Level level)
{
    switch (level)
    {
    case ILogger::Trace:
        return " Trace ";
    case ILogger::Debug:
        return " Debug ";
    case ILogger::Info:
        return "  Info ";
    case ILogger::Warning:
        return "Warning";
    case ILogger::Error:
        return " Error ";
    case ILogger::Fatal:
        return " Fatal ";
    case ILogger::NoLog:
        return "No  Log";
    }
    // Reached only for a value outside the listed levels, since every case returns.
    return "Unknown";
}

} // namespace LogBanner
} // namespace Qor
