#pragma once

#include <string>

#include <json/value.h>

namespace Qor
{
namespace Logging
{
namespace Loader
{

// One entry of "loggers": the loader's keys plus the whole entry for the library.
struct LoggerConfiguration
{
    std::string name;
    std::string libraryPath;
    std::string libraryEntryPoint;
    std::string libraryEventHandlerEntryPoint;
    Json::Value configuration;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
