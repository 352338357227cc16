#pragma once

#include <map>
#include <string>

#include <json/value.h>

#include "qor/logging/ILogger.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

// Reads the library's own keys of a logger entry; nothing is required and
// anything missing or of the wrong type keeps its default.
class SpdLoggerFactoryConfigurationLoader
{
public:
    using Level = qor::logging::ILogger::Level;

    struct SpdConfiguration
    {
        std::string loggerPath = "default";
        std::string extension = "log";
        unsigned long maxSize = 5242880;
        unsigned long maxFiles = 1;
        bool forceFlush = true;
        Level defaultLevel = qor::logging::ILogger::Info;
        std::map<std::string, Level> levels;

        // The level configured for exactly that name, else the default level.
        Level GetLogLevel(std::string const& name) const;
    };

    static SpdConfiguration Load(Json::Value const& entry);
    // An unreadable or invalid file gives the defaults.
    static SpdConfiguration Load(std::string const& path);

    static std::string GetValue(Json::Value const& entry, char const* key, char const* defaultValue);
    static unsigned long GetValue(Json::Value const& entry, char const* key, unsigned long defaultValue);
    static bool GetValue(Json::Value const& entry, char const* key, bool defaultValue);
};

} // namespace Logger
} // namespace Spd
} // namespace Qor
