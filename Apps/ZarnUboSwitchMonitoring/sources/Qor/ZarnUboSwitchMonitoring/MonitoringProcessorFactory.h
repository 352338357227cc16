#pragma once

#include "Qor/Monitoring/IMonitoringProcessorConfigurator.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

// Builds the daemon's monitoring processor, collection on, around the
// collector that the mode asks for. The collect thread runs on return.
class MonitoringProcessorFactory
{
public:
    static std::shared_ptr<Qor::Monitoring::IMonitoringProcessorConfigurator>
    CreateThriftMonitoringProcessor(int collectMetricsPeriod, const std::string& host, int port,
                                    int connectionTimeoutMs, int receiveTimeoutMs);
    static std::shared_ptr<Qor::Monitoring::IMonitoringProcessorConfigurator>
    CreateFakeMonitoringProcessor(int collectMetricsPeriod);
};

} // namespace Qor::ZarnUboSwitchMonitoring
