#pragma once

#include "Qor/DynamicParameters/IDynamicParametersUpdater.h"
#include "Qor/Monitoring/IMonitoringProcessorConfigurator.h"
#include "qor/logging/ILogger.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

// Applies the "SwitchMonitoringControl" object of the options file: log level,
// collection on or off, collection period. A root or control member that is
// not an object counts as absent.
class DynamicParametersUpdater : public Qor::DynamicParameters::IDynamicParametersUpdater
{
public:
    using Level = qor::logging::ILogger::Level;

    explicit DynamicParametersUpdater(std::shared_ptr<Qor::Monitoring::IMonitoringProcessorConfigurator> configurator);

    void Update(const Json::Value& document) override;
    void UpdateLoggerLevel(const Json::Value& document);
    void UpdateCollectMetrics(const Json::Value& document);
    void UpdateCollectMetricsPeriod(const Json::Value& document);

    static Level RetrieveLoggerLevel(const Json::Value& document, Level current);
    static bool RetrieveCollectMetrics(const Json::Value& document, bool current);
    static int RetrieveCollectMetricsPeriod(const Json::Value& document, int current);
    static std::string ToString(Level level);

private:
    std::shared_ptr<Qor::Monitoring::IMonitoringProcessorConfigurator> m_configurator;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace Qor::ZarnUboSwitchMonitoring
