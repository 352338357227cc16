#pragma once

#include <memory>
#include <string>

#include "Qor/DynamicParameters/IDynamicParametersUpdater.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// Applies "SwitchManagerOptions.json": SwitchManagerControl.DebugLevel sets
// the log level of the whole manager.
class DynamicParametersUpdater : public DynamicParameters::IDynamicParametersUpdater
{
public:
    using Level = qor::logging::ILogger::Level;

    // Takes the logger "DynamicParametersUpdater" from the logger registry.
    DynamicParametersUpdater();
    explicit DynamicParametersUpdater(std::shared_ptr<qor::logging::ILogger> logger);
    ~DynamicParametersUpdater() override = default;

    void Update(Json::Value const& document) override;

    // The level the document names; current when it names none (a missing
    // or non-object control, a missing, null or non-text member).
    static Level RetrieveLoggerLevel(Json::Value const& document, Level current);
    static std::string ToString(Level level);
    void UpdateLoggerLevel(Json::Value const& document);

private:
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
