/*
 * Reads three settings from the SwitchMonitoringControl object of a JSON document and applies each
 * one that differs from its live value. Update runs the log-level step, then the collection
 * switch, then the period. Each step reads the live value and asks a static Retrieve function for
 * the wanted value, passing the live one as the fallback. When the two match, the step returns
 * without logging or setting anything. A changed value is first logged as a warning and then set,
 * either on the logger registry or on the shared configurator.
 */
#include "Qor/ZarnUboSwitchMonitoring/DynamicParametersUpdater.h"

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

#include <json/value.h>

namespace Qor::ZarnUboSwitchMonitoring
{

namespace
{

constexpr char ControlMember[] = "SwitchMonitoringControl";

// The control object's member, or null when the document, the control member
// or the member itself is absent or the first two are not objects.
const Json::Value& ControlValue(const Json::Value& document, const char* member)
{
    // A function-local static null value lets every failure path return a reference that stays
    // valid after the call returns.
    static const Json::Value absent;
    if (!document.isObject())
    {
        return absent;
    }
    // On a const object, jsoncpp's operator[] yields a null value for a missing member and does
    // not insert one, so a document without the control member reaches the isObject test below and
    // returns the absent value.
    const Json::Value& control = document[ControlMember];
    if (!control.isObject())
    {
        return absent;
    }
    // A missing member comes back as a null value. It fails every isString, isBool and isInt test
    // in the Retrieve functions, so they return the current value.
    return control[member];
}

const char* Text(bool value)
{
    return value ? "True" : "False";
}

} // namespace

DynamicParametersUpdater::DynamicParametersUpdater(
    std::shared_ptr<Qor::Monitoring::IMonitoringProcessorConfigurator> configurator)
    : m_configurator(std::move(configurator)),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("DynamicParametersUpdater"))
{
}

void DynamicParametersUpdater::Update(const Json::Value& document)
{
    UpdateLoggerLevel(document);
    UpdateCollectMetrics(document);
    UpdateCollectMetricsPeriod(document);
}

DynamicParametersUpdater::Level DynamicParametersUpdater::RetrieveLoggerLevel(const Json::Value& document,
                                                                              Level current)
{
    const Json::Value& value = ControlValue(document, "DebugLevel");
    // Any value that is not a string keeps the current level. A number such as 3 is ignored rather
    // than mapped to a level.
    return value.isString() ? qor::logging::ILogger::FromString(value.asString()) : current;
}

bool DynamicParametersUpdater::RetrieveCollectMetrics(const Json::Value& document, bool current)
{
    const Json::Value& value = ControlValue(document, "CollectMetrics");
    // A JSON string such as "true" is not a bool, so it keeps the current setting.
    return value.isBool() ? value.asBool() : current;
}

int DynamicParametersUpdater::RetrieveCollectMetricsPeriod(const Json::Value& document, int current)
{
    const Json::Value& value = ControlValue(document, "CollectMetricsPeriod");
    // A string such as "10" is not an int and keeps the current period. No range check is made
    // here, so 0 or a negative int is passed on to the configurator.
    return value.isInt() ? value.asInt() : current;
}

std::string DynamicParametersUpdater::ToString(Level level)
{
    return qor::logging::ILogger::ToString(level);
}

void DynamicParametersUpdater::UpdateLoggerLevel(const Json::Value& document)
{
    auto* const loggers = Logging::Loader::Loggers::GetInstance();
    const Level current = loggers->GetLoggingLevel();
    const Level wanted = RetrieveLoggerLevel(document, current);
    // Returning here keeps an unchanged file from producing a transition line on every update.
    if (wanted == current)
    {
        return;
    }
    // At Info for a moment, so that the transition line passes whatever the two levels are.
    loggers->SetLoggingLevel(qor::logging::ILogger::Info);
    QOR_LOG_WARNING(m_logger, "Logging Level Transition from " << ToString(current) << " to " << ToString(wanted));
    loggers->SetLoggingLevel(wanted);
}

void DynamicParametersUpdater::UpdateCollectMetrics(const Json::Value& document)
{
    const bool current = m_configurator->IsCollectMetrics();
    const bool wanted = RetrieveCollectMetrics(document, current);
    if (wanted == current)
    {
        return;
    }
    QOR_LOG_WARNING(m_logger, "Collect Metrics Transition from " << Text(current) << " to " << Text(wanted));
    // The warning is written before the change, so the line always shows the old value as current.
    m_configurator->SetCollectMetrics(wanted);
}

void DynamicParametersUpdater::UpdateCollectMetricsPeriod(const Json::Value& document)
{
    const int current = m_configurator->GetCollectMetricsPeriod();
    const int wanted = RetrieveCollectMetricsPeriod(document, current);
    if (wanted == current)
    {
        return;
    }
    QOR_LOG_WARNING(m_logger, "Collect Metrics Period Transition from " << current << " to " << wanted);
    // Same compare-then-log-then-set order as the two steps above; a period equal to the live one
    // sets nothing.
    m_configurator->SetCollectMetricsPeriod(wanted);
}

} // namespace Qor::ZarnUboSwitchMonitoring
