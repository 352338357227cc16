/*
 * Update asks the retriever for the mode once, then reads and possibly rewrites the document
 * through the serializer. The static helpers find or insert the
 * SwitchMonitoringControl.CollectMetrics member. They throw on a document or control member that
 * is not an object, and Update's catch turns that into a log line.
 */
#include "Qor/ZarnUboSwitchManager/SwitchMonitoringPollActivation.h"

#include <stdexcept>

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

namespace
{
constexpr char const ControlMember[] = "SwitchMonitoringControl";
constexpr char const CollectMetricsMember[] = "CollectMetrics";

// Null passes because jsoncpp's non-const operator[] turns a null value into an object; arrays,
// strings and numbers are refused.
void RequireObjectOrNull(Json::Value const& value)
{
    if (!value.isNull() && !value.isObject())
        throw std::runtime_error("not a JSON object");
}
} // namespace

SwitchMonitoringPollActivation::SwitchMonitoringPollActivation(
    std::shared_ptr<ISwitchModeRetriever> retriever,
    std::shared_ptr<DynamicParameters::IDynamicParametersSerializer> serializer)
    : SwitchMonitoringPollActivation(
          std::move(retriever), std::move(serializer),
          Logging::Loader::Loggers::GetInstance()->GetLogger("SwitchMonitoringPollActivation"))
{
}

SwitchMonitoringPollActivation::SwitchMonitoringPollActivation(
    std::shared_ptr<ISwitchModeRetriever> retriever,
    std::shared_ptr<DynamicParameters::IDynamicParametersSerializer> serializer,
    std::shared_ptr<qor::logging::ILogger> logger)
    : m_retriever(std::move(retriever)),
      m_serializer(std::move(serializer)),
      m_logger(std::move(logger))
{
}

void SwitchMonitoringPollActivation::Update()
{
    try
    {
        bool const talvon = m_retriever->IsTalvonMode();
        bool const wanted = !talvon;
        Json::Value document;
        // A failed read starts over from an empty object, so whatever the file held is replaced.
        if (!m_serializer->Read(document))
        {
            m_serializer->Write(SetCollectMetricsActivation(wanted));
            return;
        }
        Json::Value const stored = RetrieveCollectMetricsActivationKey(document);
        if (stored.isNull())
        {
            // The member is added to the document as read, keeping its other members.
            m_serializer->Write(SetCollectMetricsActivation(document, wanted));
            return;
        }
        // A string, array or object stored there makes asBool throw, so nothing is written and the
        // error is logged.
        if (IsNeedTransition(talvon, stored.asBool()))
            m_serializer->Write(SetCollectMetricsActivation(document, wanted));
    }
    catch (...)
    {
        QOR_LOG_ERROR(m_logger, "Unable to update Switch Monitoring Poll Activation");
    }
}

bool SwitchMonitoringPollActivation::IsNeedTransition(bool isTalvonMode, bool collectMetrics)
{
    // Equal values mean the flag is wrong. For example, IsNeedTransition(false, false) is true and
    // the flag is then set to true, while IsNeedTransition(false, true) is false and nothing is
    // written.
    return isTalvonMode == collectMetrics;
}

Json::Value SwitchMonitoringPollActivation::RetrieveCollectMetricsActivationKey(Json::Value const& document)
{
    RequireObjectOrNull(document);
    if (document.isNull() || !document.isMember(ControlMember))
        return Json::Value();
    Json::Value const& control = document[ControlMember];
    RequireObjectOrNull(control);
    if (control.isNull() || !control.isMember(CollectMetricsMember))
        return Json::Value();
    return control[CollectMetricsMember];
}

Json::Value SwitchMonitoringPollActivation::SetCollectMetricsActivation(bool value)
{
    Json::Value document(Json::objectValue);
    return SetCollectMetricsActivation(document, value);
}

Json::Value SwitchMonitoringPollActivation::SetCollectMetricsActivation(Json::Value& document, bool value)
{
    RequireObjectOrNull(document);
    // On a missing control member, operator[] inserts a null one, which the assignment below then
    // turns into an object.
    Json::Value& control = document[ControlMember];
    RequireObjectOrNull(control);
    control[CollectMetricsMember] = value;
    // The returned value is a copy; the document passed in is changed as well.
    return document;
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
