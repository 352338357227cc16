/*
 * Interface for switching metric collection on or off and for setting and reading its period in
 * seconds.
 */
#pragma once

namespace Qor::Monitoring
{

class IMonitoringProcessorConfigurator
{
public:
    virtual ~IMonitoringProcessorConfigurator() = default;
    virtual void SetCollectMetrics(bool collect) = 0;
    virtual bool IsCollectMetrics() = 0;
    virtual void SetCollectMetricsPeriod(int seconds) = 0;
    virtual int GetCollectMetricsPeriod() = 0;
};

} // namespace Qor::Monitoring
