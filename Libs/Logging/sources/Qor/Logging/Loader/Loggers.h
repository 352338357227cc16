#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Qor/Logging/Loader/ILoggerEventHandlerAggregator.h"
#include "Qor/Logging/Loader/ILoggerFactoryAggregator.h"
#include "Qor/Logging/Loader/ILoggingEventHandler.h"
#include "qor/logging/ILogger.h"
#include "qor/logging/ILoggerFactory.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

constexpr char const LOGGER_CONFIGURATIONS_PATH_ARG[] = "logger_configurations_path:";

// The process-wide registry of named loggers. On first use it reads the logger
// configuration path from the process's own command line and binds the logging
// libraries named there; without a usable configuration every logger is empty.
class Loggers
{
public:
    static Loggers* GetInstance();
    static Loggers* CreateLoggers(std::string const& configurationPath);
    static std::vector<std::string> GetInputParameters();
    static std::string GetLoggerConfigurationsPath();
    // The path in the first argument that contains the key, or empty.
    static std::string FindLoggerConfigurationsPath(std::vector<std::string> const& arguments);

    std::shared_ptr<qor::logging::ILogger> GetLogger(std::string const& name);
    void SetLoggingLevel(qor::logging::ILogger::Level level);
    qor::logging::ILogger::Level GetLoggingLevel() const;
    void UpdateLoggersLevel();
    void SetEventHandler(std::shared_ptr<ILoggingEventHandler> handler);
    void SetLoggerFactory(std::string const& configurationPath);
    void SetLoggerEventHandlerSetter(std::string const& configurationPath);

    Loggers(Loggers const&) = delete;
    Loggers& operator=(Loggers const&) = delete;
    ~Loggers();

private:
    Loggers();

    // Declared so that destruction runs: setter, cache, factory, then the
    // aggregators, which hold the libraries everything above came from.
    std::unique_ptr<ILoggerFactoryAggregator> m_factoryAggregator;
    std::unique_ptr<ILoggerEventHandlerAggregator> m_eventHandlerAggregator;
    std::unique_ptr<qor::logging::ILoggerFactory> m_loggerFactory;
    std::map<std::string, std::shared_ptr<qor::logging::ILogger>> m_cache;
    mutable std::mutex m_mutex;
    std::atomic<std::int32_t> m_level{qor::logging::ILogger::Warning};
    std::unique_ptr<ILoggingEventHandlerSetter> m_eventHandlerSetter;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
