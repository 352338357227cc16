/*
 * Declares the aggregator that opens each configured logging library and joins the logger
 * factories those libraries make into one CompositeLoggerFactory. It owns its configuration reader
 * and a library cache. The path and JSON overloads both end in the LoggerConfigurations overload,
 * which returns the concrete composite type.
 */
#pragma once

#include <memory>
#include <vector>

#include "Qor/Logging/Loader/CompositeLoggerFactory.h"
#include "Qor/Logging/Loader/ILoggerConfigurationsReader.h"
#include "Qor/Logging/Loader/ILoggerFactoryAggregator.h"
#include "Qor/Logging/Loader/ILoggingLoaderFactory.h"
#include "Qor/Logging/Loader/LibraryCache.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Loads every configured library and joins their logger factories.
class LoggerFactoryAggregator : public ILoggerFactoryAggregator
{
public:
    using Library = Qor::LibraryLoader::LibraryLoader<ILoggingLoaderFactory>;

    explicit LoggerFactoryAggregator(std::unique_ptr<ILoggerConfigurationsReader> reader);
    ~LoggerFactoryAggregator() override;

    std::unique_ptr<qor::logging::ILoggerFactory> Aggregate(std::string const& path) override;
    std::unique_ptr<qor::logging::ILoggerFactory> Aggregate(Json::Value const& root) override;
    std::unique_ptr<CompositeLoggerFactory> Aggregate(LoggerConfigurations const& configurations);

    std::shared_ptr<Library> LoadLibrary(LoggerConfiguration const& entry);
    std::vector<std::unique_ptr<qor::logging::ILoggerFactory>>
    LoadLoggerFactories(LoggerConfigurations const& configurations);

private:
    std::unique_ptr<ILoggerConfigurationsReader> m_reader;
    // Keyed by entry name: a later entry with an already cached name reuses that library even when
    // its path differs.
    LibraryCache<ILoggingLoaderFactory> m_libraries;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
