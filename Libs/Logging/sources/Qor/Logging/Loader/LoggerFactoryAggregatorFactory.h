#pragma once

#include <memory>

#include "Qor/Logging/Loader/ILoggerFactoryAggregator.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

class LoggerFactoryAggregatorFactory
{
public:
    // A new aggregator with its own configuration reader.
    static std::unique_ptr<ILoggerFactoryAggregator> Create();
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
