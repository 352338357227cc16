#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Qor/Logging/Loader/ILoggingEventHandler.h"
#include "qor/logging/ILogger.h"
#include "qor/logging/ILoggerFactory.h"

namespace Qor {
namespace Logging {
namespace Loader {

constexpr char const LOGGER_CONFIGURATIONS_PATH_ARG[] = "logger_configurations_path:";

// The process-wide registry of named loggers.
class Loggers {
public:
    static Loggers* GetInstance();
    static Loggers* CreateLoggers(std::string const& configurationPath);
    static std::vector<std::string> GetInputParameters();
    static std::string GetLoggerConfigurationsPath();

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

    std::unique_ptr<qor::logging::ILoggerFactory> m_loggerFactory;
    std::map<std::string, std::shared_ptr<qor::logging::ILogger>> m_cache;
    mutable std::mutex m_mutex;
    std::atomic<std::int32_t> m_level{qor::logging::ILogger::Warning};
    std::unique_ptr<ILoggingEventHandlerSetter> m_eventHandlerSetter;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
