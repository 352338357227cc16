#pragma once

#include "Qor/Logging/Loader/ILoggerConfigurationsReader.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Reads the logger configuration file ("version", "loggers").
class LoggerConfigurationsReader : public ILoggerConfigurationsReader
{
public:
    LoggerConfigurations Read(std::string const& path) override;
    LoggerConfigurations Read(Json::Value const& root) override;

    // The text under key, or the default when it is absent, null or not a text.
    static std::string GetValue(Json::Value const& object, char const* key, char const* defaultValue);
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
