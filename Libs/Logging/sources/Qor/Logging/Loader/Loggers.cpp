// Placeholder registry: no logging library is bound yet, so every logger is empty.
#include "Qor/Logging/Loader/Loggers.h"

namespace Qor {
namespace Logging {
namespace Loader {

using qor::logging::ILogger;

Loggers::Loggers() = default;
Loggers::~Loggers() = default;

Loggers* Loggers::GetInstance()
{
    static Loggers* instance = CreateLoggers(GetLoggerConfigurationsPath());
    return instance;
}

Loggers* Loggers::CreateLoggers(std::string const&)
{
    static Loggers registry;
    return &registry;
}

std::vector<std::string> Loggers::GetInputParameters() { return {}; }
std::string Loggers::GetLoggerConfigurationsPath() { return {}; }

std::shared_ptr<ILogger> Loggers::GetLogger(std::string const&) { return nullptr; }

void Loggers::SetLoggingLevel(ILogger::Level level)
{
    m_level = level;
    UpdateLoggersLevel();
}

ILogger::Level Loggers::GetLoggingLevel() const { return static_cast<ILogger::Level>(m_level.load()); }

void Loggers::UpdateLoggersLevel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_cache) entry.second->SetLevel(GetLoggingLevel());
}

void Loggers::SetEventHandler(std::shared_ptr<ILoggingEventHandler>) {}
void Loggers::SetLoggerFactory(std::string const&) {}
void Loggers::SetLoggerEventHandlerSetter(std::string const&) {}

} // namespace Loader
} // namespace Logging
} // namespace Qor
