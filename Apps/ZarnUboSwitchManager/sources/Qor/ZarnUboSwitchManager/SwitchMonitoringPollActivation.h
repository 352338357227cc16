#pragma once

#include <memory>

#include <json/value.h>

#include "Qor/DynamicParameters/IDynamicParametersSerializer.h"
#include "Qor/ZarnUboSwitchManager/ISwitchModeRetriever.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// Brings SwitchMonitoringControl.CollectMetrics of the monitoring daemon's
// option file up to date: false in the Talvon mode, true otherwise. The file
// is written only when it cannot be read, lacks the member or holds the
// other value, so the monitoring daemon is not disturbed otherwise.
class SwitchMonitoringPollActivation
{
public:
    // Takes the logger "SwitchMonitoringPollActivation" from the logger registry.
    SwitchMonitoringPollActivation(std::shared_ptr<ISwitchModeRetriever> retriever,
                                   std::shared_ptr<DynamicParameters::IDynamicParametersSerializer> serializer);
    SwitchMonitoringPollActivation(std::shared_ptr<ISwitchModeRetriever> retriever,
                                   std::shared_ptr<DynamicParameters::IDynamicParametersSerializer> serializer,
                                   std::shared_ptr<qor::logging::ILogger> logger);

    // Never throws; a failure is logged at Error and nothing more is written.
    void Update();

    static bool IsNeedTransition(bool isTalvonMode, bool collectMetrics);
    // The stored member, or null. Throws when the document or its control
    // member is present but not an object.
    static Json::Value RetrieveCollectMetricsActivationKey(Json::Value const& document);
    static Json::Value SetCollectMetricsActivation(bool value);
    static Json::Value SetCollectMetricsActivation(Json::Value& document, bool value);

private:
    std::shared_ptr<ISwitchModeRetriever> m_retriever;
    std::shared_ptr<DynamicParameters::IDynamicParametersSerializer> m_serializer;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
