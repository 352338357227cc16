/*
 * Creates a logger-factory aggregator with its own LoggerConfigurationsReader; each call gives an
 * independent aggregator whose library cache starts empty.
 */
#include "Qor/Logging/Loader/LoggerFactoryAggregatorFactory.h"

#include "Qor/Logging/Loader/LoggerConfigurationsReader.h"
#include "Qor/Logging/Loader/LoggerFactoryAggregator.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

std::unique_ptr<ILoggerFactoryAggregator> LoggerFactoryAggregatorFactory::Create()
{
    return std::make_unique<LoggerFactoryAggregator>(std::make_unique<LoggerConfigurationsReader>());
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
