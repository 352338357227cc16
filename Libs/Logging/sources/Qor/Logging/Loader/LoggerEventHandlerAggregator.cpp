/*
 * Collects each configured library's event-handler setter into a CompositeEventHandlerSetter. The
 * path overload reports any exception on standard output and returns an empty pointer; the JSON
 * overload does not catch. For each entry, the library is taken from the cache or newly opened,
 * and its event-handler entry point is called. A failed entry is skipped, and only libraries of
 * entries that succeeded are cached.
 */
#include "Qor/Logging/Loader/LoggerEventHandlerAggregator.h"

#include <stdexcept>

namespace Qor
{
namespace Logging
{
namespace Loader
{

LoggerEventHandlerAggregator::LoggerEventHandlerAggregator(std::unique_ptr<ILoggerConfigurationsReader> reader)
    : m_reader(std::move(reader))
{
}

LoggerEventHandlerAggregator::~LoggerEventHandlerAggregator()
{
    // Drops the cached libraries. They were opened with RTLD_NODELETE, so setters handed out
    // earlier keep their code mapped.
    m_libraries.Clear();
}

std::unique_ptr<ILoggingEventHandlerSetter> LoggerEventHandlerAggregator::Aggregate(std::string const& path)
{
    return AggregateOrReport<ILoggingEventHandlerSetter>([&] { return Aggregate(m_reader->Read(path)); });
}

std::unique_ptr<ILoggingEventHandlerSetter> LoggerEventHandlerAggregator::Aggregate(Json::Value const& root)
{
    return Aggregate(m_reader->Read(root));
}

std::unique_ptr<CompositeEventHandlerSetter>
LoggerEventHandlerAggregator::Aggregate(LoggerConfigurations const& configurations)
{
    return std::make_unique<CompositeEventHandlerSetter>(LoadLoggerEventHandlerSetters(configurations));
}

std::shared_ptr<LoggerEventHandlerAggregator::Library>
LoggerEventHandlerAggregator::LoadLibrary(LoggerConfiguration const& entry)
{
    return m_libraries.LoadLibrary(entry);
}

std::vector<ILoggingEventHandlerSetter*>
LoggerEventHandlerAggregator::LoadLoggerEventHandlerSetters(LoggerConfigurations const& configurations)
{
    std::vector<ILoggingEventHandlerSetter*> setters;
    m_libraries.ForEachEntry(configurations,
                             [&](Library& library, LoggerConfiguration const& entry)
                             {
                                 // The setter stays the library's: it is never deleted here.
                                 ILoggingEventHandlerSetter* const setter =
                                     library.InstantiateFactory(entry.libraryEventHandlerEntryPoint);
                                 // Throwing here makes ForEachEntry report the entry, skip it and
                                 // leave its library uncached.
                                 if (setter == nullptr)
                                     throw std::runtime_error("logging library made no event-handler setter");
                                 setters.push_back(setter);
                             });
    return setters;
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
