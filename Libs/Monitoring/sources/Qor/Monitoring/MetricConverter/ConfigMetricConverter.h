/*
 * Declares the static conversion of one configuration-file DTO into its metric record, either
 * returned by value or written straight into a thread-safe monitoring cell.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

namespace Qor::Monitoring::MetricConverter
{

class ConfigMetricConverter
{
public:
    using ConfigMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::ConfigMetric;

    // An unset file state becomes -1 in the record.
    static ConfigMetric ToCurrentConfigMetric(const Qor::ZarnUboSwitch::Domain::Dto::ConfigFile& configFile);
    static void ToMetric(const Qor::ZarnUboSwitch::Domain::Dto::ConfigFile& configFile,
                         Qor::ZarnUboSwitch::Domain::Monitoring::MonitoringValueThreadSafe<ConfigMetric>* cell);
};

} // namespace Qor::Monitoring::MetricConverter
