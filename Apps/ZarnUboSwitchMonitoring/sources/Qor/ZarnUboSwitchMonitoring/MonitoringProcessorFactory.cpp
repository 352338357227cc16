/*
 * Builds a MonitoringProcessor for each mode, passing true, the collect period and a collector the
 * processor receives as a unique pointer. Both functions return the processor through the
 * configurator interface that the updater later drives.
 */
#include "Qor/ZarnUboSwitchMonitoring/MonitoringProcessorFactory.h"

#include "Qor/Monitoring/FakeMonitoringCollector.h"
#include "Qor/Monitoring/MonitoringProcessor.h"
#include "Qor/Monitoring/ThriftMonitoringCollector.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchMonitoringClientFactory.h"

namespace Qor::ZarnUboSwitchMonitoring
{

using Qor::Monitoring::IMonitoringProcessorConfigurator;
using Qor::Monitoring::MonitoringProcessor;

std::shared_ptr<IMonitoringProcessorConfigurator>
MonitoringProcessorFactory::CreateThriftMonitoringProcessor(int collectMetricsPeriod, const std::string& host, int port,
                                                            int connectionTimeoutMs, int receiveTimeoutMs)
{
    // The client factory is built from the address, port and both timeouts, then moved into the
    // Thrift collector.
    auto clientFactory =
        Qor::ZarnUboSwitchService::Client::ZarnUboSwitchMonitoringClientFactory::CreateSimpleClientFactory(
            host, port, connectionTimeoutMs, receiveTimeoutMs);
    return std::make_shared<MonitoringProcessor>(
        true, collectMetricsPeriod,
        std::make_unique<Qor::Monitoring::ThriftMonitoringCollector>(std::move(clientFactory)));
}

std::shared_ptr<IMonitoringProcessorConfigurator>
MonitoringProcessorFactory::CreateFakeMonitoringProcessor(int collectMetricsPeriod)
{
    // The fake collector takes no connection settings, so the address and timeout options have no
    // effect in this mode.
    return std::make_shared<MonitoringProcessor>(true, collectMetricsPeriod,
                                                 std::make_unique<Qor::Monitoring::FakeMonitoringCollector>());
}

} // namespace Qor::ZarnUboSwitchMonitoring
