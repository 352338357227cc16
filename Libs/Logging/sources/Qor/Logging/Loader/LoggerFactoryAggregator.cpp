/*
 * Builds a CompositeLoggerFactory from every configured logging library. For each entry, the
 * library comes from the cache or is newly opened. Its loader-factory entry point makes a loader
 * factory, which turns the entry's whole JSON object into a logger factory that the composite then
 * owns. The path overload reports any failure on standard output and returns an empty pointer; the
 * JSON overload does not catch.
 */
#include "Qor/Logging/Loader/LoggerFactoryAggregator.h"

#include <stdexcept>

namespace Qor
{
namespace Logging
{
namespace Loader
{

LoggerFactoryAggregator::LoggerFactoryAggregator(std::unique_ptr<ILoggerConfigurationsReader> reader)
    : m_reader(std::move(reader))
{
}

LoggerFactoryAggregator::~LoggerFactoryAggregator()
{
    // Drops the cached libraries. They were opened with RTLD_NODELETE, so logger factories and
    // loggers made earlier keep their code mapped.
    m_libraries.Clear();
}

std::unique_ptr<qor::logging::ILoggerFactory> LoggerFactoryAggregator::Aggregate(std::string const& path)
{
    return AggregateOrReport<qor::logging::ILoggerFactory>([&] { return Aggregate(m_reader->Read(path)); });
}

std::unique_ptr<qor::logging::ILoggerFactory> LoggerFactoryAggregator::Aggregate(Json::Value const& root)
{
    return Aggregate(m_reader->Read(root));
}

std::unique_ptr<CompositeLoggerFactory> LoggerFactoryAggregator::Aggregate(LoggerConfigurations const& configurations)
{
    return std::make_unique<CompositeLoggerFactory>(LoadLoggerFactories(configurations));
}

std::shared_ptr<LoggerFactoryAggregator::Library> LoggerFactoryAggregator::LoadLibrary(LoggerConfiguration const& entry)
{
    return m_libraries.LoadLibrary(entry);
}

std::vector<std::unique_ptr<qor::logging::ILoggerFactory>>
LoggerFactoryAggregator::LoadLoggerFactories(LoggerConfigurations const& configurations)
{
    std::vector<std::unique_ptr<qor::logging::ILoggerFactory>> factories;
    m_libraries.ForEachEntry(configurations,
                             [&](Library& library, LoggerConfiguration const& entry)
                             {
                                 // The loader factory is only needed for this call; it is released while
                                 // its library is still open.
                                 std::unique_ptr<ILoggingLoaderFactory> const loaderFactory(
                                     library.InstantiateFactory(entry.libraryEntryPoint));
                                 // A null loader or logger factory throws, so the entry is
                                 // reported and skipped, and its library is not cached.
                                 if (!loaderFactory)
                                     throw std::runtime_error("logging library made no loader factory");
                                 // Create gets the parsed JSON entry, not a file path.
                                 std::unique_ptr<qor::logging::ILoggerFactory> factory(
                                     loaderFactory->Create(entry.configuration));
                                 if (!factory)
                                     throw std::runtime_error("logging library made no logger factory");
                                 // Pushed only after both checks, so a failed entry adds nothing
                                 // to the list.
                                 factories.push_back(std::move(factory));
                             });
    return factories;
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
