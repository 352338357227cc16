#pragma once

#include <string>
#include <vector>

#include "Qor/Logging/Loader/LoggerConfiguration.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

struct LoggerConfigurations
{
    std::vector<LoggerConfiguration> loggers;
    std::string version;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
