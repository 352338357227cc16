/*
 * Declares the aggregator that builds a composite event-handler setter from the logger
 * configuration. It uses the same library cache template as the logger-factory aggregator,
 * instantiated for setters. It owns its configuration reader and its cache. The path and JSON
 * overloads both end in the LoggerConfigurations overload, which returns the concrete composite
 * type.
 */
#pragma once

#include <memory>
#include <vector>

#include "Qor/Logging/Loader/CompositeEventHandlerSetter.h"
#include "Qor/Logging/Loader/ILoggerConfigurationsReader.h"
#include "Qor/Logging/Loader/ILoggerEventHandlerAggregator.h"
#include "Qor/Logging/Loader/LibraryCache.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Loads every configured library a second time and joins their event-handler setters.
class LoggerEventHandlerAggregator : public ILoggerEventHandlerAggregator
{
public:
    using Library = Qor::LibraryLoader::LibraryLoader<ILoggingEventHandlerSetter>;

    explicit LoggerEventHandlerAggregator(std::unique_ptr<ILoggerConfigurationsReader> reader);
    ~LoggerEventHandlerAggregator() override;

    std::unique_ptr<ILoggingEventHandlerSetter> Aggregate(std::string const& path) override;
    std::unique_ptr<ILoggingEventHandlerSetter> Aggregate(Json::Value const& root) override;
    std::unique_ptr<CompositeEventHandlerSetter> Aggregate(LoggerConfigurations const& configurations);

    std::shared_ptr<Library> LoadLibrary(LoggerConfiguration const& entry);
    std::vector<ILoggingEventHandlerSetter*> LoadLoggerEventHandlerSetters(LoggerConfigurations const& configurations);

private:
    std::unique_ptr<ILoggerConfigurationsReader> m_reader;
    // Keyed by entry name: a later entry with an already cached name reuses that library even when
    // its path differs.
    LibraryCache<ILoggingEventHandlerSetter> m_libraries;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
