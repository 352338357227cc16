/*
 * Creates an event-handler aggregator with a new LoggerConfigurationsReader; each call gives an
 * independent aggregator whose library cache starts empty.
 */
#include "Qor/Logging/Loader/LoggerEventHandlerAggregatorFactory.h"

#include "Qor/Logging/Loader/LoggerConfigurationsReader.h"
#include "Qor/Logging/Loader/LoggerEventHandlerAggregator.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

std::unique_ptr<ILoggerEventHandlerAggregator> LoggerEventHandlerAggregatorFactory::Create()
{
    return std::make_unique<LoggerEventHandlerAggregator>(std::make_unique<LoggerConfigurationsReader>());
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
