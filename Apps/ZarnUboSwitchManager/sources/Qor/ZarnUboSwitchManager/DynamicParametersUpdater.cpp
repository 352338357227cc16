/*
 * Applies a parsed JSON options document to the process-wide logger registry. Update is the entry
 * point and only changes the log level. RetrieveLoggerLevel walks from the document to the
 * SwitchManagerControl object to its DebugLevel string, and keeps the current level at any missing
 * step. UpdateLoggerLevel compares that result with the registry's level. It logs a transition
 * line and sets the new level only when the two differ.
 */
#include "Qor/ZarnUboSwitchManager/DynamicParametersUpdater.h"

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

namespace
{
// These are the member names looked up in the options document, one nested inside the other.
constexpr char const ControlMember[] = "SwitchManagerControl";
constexpr char const DebugLevelMember[] = "DebugLevel";
} // namespace

// Delegates to the injecting constructor with the registry's logger.
DynamicParametersUpdater::DynamicParametersUpdater()
    : DynamicParametersUpdater(Logging::Loader::Loggers::GetInstance()->GetLogger("DynamicParametersUpdater"))
{
}

// The injected logger writes the transition line, which lets a test supply its own.
DynamicParametersUpdater::DynamicParametersUpdater(std::shared_ptr<qor::logging::ILogger> logger)
    : m_logger(std::move(logger))
{
}

void DynamicParametersUpdater::Update(Json::Value const& document)
{
    UpdateLoggerLevel(document);
}

DynamicParametersUpdater::Level DynamicParametersUpdater::RetrieveLoggerLevel(Json::Value const& document,
                                                                              Level current)
{
    // Each step checks the kind of value before going on, so a key lookup only ever runs on a JSON
    // object.
    if (!document.isObject())
        return current;
    Json::Value const& control = document[ControlMember];
    if (!control.isObject())
        return current;
    Json::Value const& level = control[DebugLevelMember];
    if (!level.isString())
        return current;
    // The text is converted by the logger's own FromString, so the accepted spellings are those of
    // ILogger.
    return qor::logging::ILogger::FromString(level.asString());
}

std::string DynamicParametersUpdater::ToString(Level level)
{
    return qor::logging::ILogger::ToString(level);
}

void DynamicParametersUpdater::UpdateLoggerLevel(Json::Value const& document)
{
    auto* const loggers = Logging::Loader::Loggers::GetInstance();
    Level const oldLevel = loggers->GetLoggingLevel();
    // The registry's current level is the fallback, so a document without the member leaves the
    // level unchanged.
    Level const newLevel = RetrieveLoggerLevel(document, oldLevel);
    // An unchanged level writes no line, so reloading the same file repeatedly is silent.
    if (newLevel == oldLevel)
        return;
    // At Info for a moment, so that the transition line passes whatever the two levels are.
    loggers->SetLoggingLevel(qor::logging::ILogger::Info);
    QOR_LOG_WARNING(m_logger, "Logging Level Transition from " << ToString(oldLevel) << " to " << ToString(newLevel));
    // Between the two SetLoggingLevel calls the whole registry runs at Info, not only this logger.
    loggers->SetLoggingLevel(newLevel);
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
