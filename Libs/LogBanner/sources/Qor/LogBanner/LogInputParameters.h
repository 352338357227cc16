#pragma once

#include <memory>
#include <string>

#include "qor/logging/ILogger.h"

namespace Qor
{
namespace LogBanner
{

// Logs the start-up block: the version and level banners, the start line
// with the argument count, and every argument, whatever the logger's level.
// The version is the application's version text ("2.2.24").
void LogInputParameters(std::shared_ptr<qor::logging::ILogger> const& logger, std::string const& version, int argc,
                        char const** argv, std::string const& applicationName = "ZarnUboSwitchManager");

// Sets the registry's global level.
void InitializeLoggers(qor::logging::ILogger::Level level);

} // namespace LogBanner
} // namespace Qor
