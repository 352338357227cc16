#pragma once

#include <memory>
#include <string>

#include <json/value.h>

#include "qor/logging/ILoggerFactory.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

class ILoggerFactoryAggregator
{
public:
    virtual ~ILoggerFactoryAggregator() = default;
    // Empty when the configuration cannot be used.
    virtual std::unique_ptr<qor::logging::ILoggerFactory> Aggregate(std::string const& path) = 0;
    virtual std::unique_ptr<qor::logging::ILoggerFactory> Aggregate(Json::Value const& root) = 0;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
