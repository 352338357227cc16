/*
 * Interface that turns logger configuration, given as a file path or an already parsed JSON root,
 * into the LoggerConfigurations the aggregators load.
 */
#pragma once

#include <string>

#include <json/value.h>

#include "Qor/Logging/Loader/LoggerConfigurations.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

class ILoggerConfigurationsReader
{
public:
    virtual ~ILoggerConfigurationsReader() = default;
    virtual LoggerConfigurations Read(std::string const& path) = 0;
    virtual LoggerConfigurations Read(Json::Value const& root) = 0;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
