#pragma once

#include <memory>
#include <string>

#include <json/value.h>

#include "Qor/Logging/Loader/ILoggingEventHandler.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

class ILoggerEventHandlerAggregator
{
public:
    virtual ~ILoggerEventHandlerAggregator() = default;
    // Empty when the configuration cannot be used.
    virtual std::unique_ptr<ILoggingEventHandlerSetter> Aggregate(std::string const& path) = 0;
    virtual std::unique_ptr<ILoggingEventHandlerSetter> Aggregate(Json::Value const& root) = 0;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
