/*
 * Lazily built, process-wide logger registry. GetInstance takes the configuration path from the
 * process's own command line, and CreateLoggers has the two aggregators turn that path into a
 * logger factory and an event-handler setter. GetLogger then creates, caches and levels loggers by
 * name. The cache and the setter are used under one mutex, and the level is atomic.
 */
#include "Qor/Logging/Loader/Loggers.h"

#include <unistd.h>

#include <fstream>

#include "Qor/Logging/Loader/LoggerEventHandlerAggregatorFactory.h"
#include "Qor/Logging/Loader/LoggerFactoryAggregatorFactory.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

using qor::logging::ILogger;

Loggers::Loggers()
    : m_factoryAggregator(LoggerFactoryAggregatorFactory::Create()),
      m_eventHandlerAggregator(LoggerEventHandlerAggregatorFactory::Create())
{
}

Loggers::~Loggers() = default;

Loggers* Loggers::GetInstance()
{
    // Concurrent first callers wait for this one-time initialisation.
    static Loggers* const instance = CreateLoggers(GetLoggerConfigurationsPath());
    return instance;
}

Loggers* Loggers::CreateLoggers(std::string const& configurationPath)
{
    // There is one registry per process: calling CreateLoggers again re-aggregates into this same
    // object and returns the same address.
    static Loggers registry;
    // Factories first: they load every library before the setters are looked up.
    registry.m_loggerFactory = registry.m_factoryAggregator->Aggregate(configurationPath);
    registry.m_eventHandlerSetter = registry.m_eventHandlerAggregator->Aggregate(configurationPath);
    return &registry;
}

std::vector<std::string> Loggers::GetInputParameters()
{
    std::vector<std::string> arguments;
    // /proc/<pid>/cmdline holds the arguments separated by NUL bytes; if the file cannot be
    // opened, the list stays empty.
    std::ifstream file("/proc/" + std::to_string(::getpid()) + "/cmdline", std::ios::binary);
    if (!file)
        return arguments;
    std::string argument;
    // Splitting on '\0' turns prog\0a\0 into {prog, a}; the trailing NUL adds no empty entry.
    while (std::getline(file, argument, '\0'))
        arguments.push_back(argument);
    return arguments;
}

std::string Loggers::GetLoggerConfigurationsPath()
{
    return FindLoggerConfigurationsPath(GetInputParameters());
}

std::string Loggers::FindLoggerConfigurationsPath(std::vector<std::string> const& arguments)
{
    // This is the key's length without its terminating NUL, 27 characters, so
    // logger_configurations_path:cfg/loggers.xml yields cfg/loggers.xml.
    constexpr std::size_t keyLength = sizeof(LOGGER_CONFIGURATIONS_PATH_ARG) - 1;
    for (std::string const& argument : arguments)
    {
        if (argument.find(LOGGER_CONFIGURATIONS_PATH_ARG) != std::string::npos)
            return argument.substr(keyLength);
    }
    return {};
}

std::shared_ptr<ILogger> Loggers::GetLogger(std::string const& name)
{
    // Without a factory, every logger is null, and callers must accept that.
    if (!m_loggerFactory)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A name is created once; every later call for it returns this same shared logger.
    auto const found = m_cache.find(name);
    if (found != m_cache.end())
        return found->second;
    std::shared_ptr<ILogger> logger = m_loggerFactory->Create(name);
    m_cache.emplace(name, logger);
    // New loggers start at the registry's current level.
    logger->SetLevel(GetLoggingLevel());
    return logger;
}

void Loggers::SetLoggingLevel(ILogger::Level level)
{
    // The level is stored before the update, so a logger that GetLogger adds meanwhile reads the
    // new value.
    m_level = level;
    UpdateLoggersLevel();
}

ILogger::Level Loggers::GetLoggingLevel() const
{
    return static_cast<ILogger::Level>(m_level.load());
}

void Loggers::UpdateLoggersLevel()
{
    ILogger::Level const level = GetLoggingLevel();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_cache)
        entry.second->SetLevel(level);
}

void Loggers::SetEventHandler(std::shared_ptr<ILoggingEventHandler> handler)
{
    // With no setter, the handler is dropped silently.
    if (!m_eventHandlerSetter)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eventHandlerSetter->SetEventHandler(std::move(handler));
}

void Loggers::SetLoggerFactory(std::string const& configurationPath)
{
    // This replaces the factory without clearing the cache, so names already requested keep their
    // earlier loggers.
    m_loggerFactory = m_factoryAggregator->Aggregate(configurationPath);
}

void Loggers::SetLoggerEventHandlerSetter(std::string const& configurationPath)
{
    m_eventHandlerSetter = m_eventHandlerAggregator->Aggregate(configurationPath);
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
