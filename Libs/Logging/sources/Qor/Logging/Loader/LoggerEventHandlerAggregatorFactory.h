#pragma once

#include <memory>

#include "Qor/Logging/Loader/ILoggerEventHandlerAggregator.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

class LoggerEventHandlerAggregatorFactory
{
public:
    // A new aggregator with its own configuration reader.
    static std::unique_ptr<ILoggerEventHandlerAggregator> Create();
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
