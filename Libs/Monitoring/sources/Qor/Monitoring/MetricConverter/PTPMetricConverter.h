/*
 * Converts PTP configuration records into PTPMetric values. ToMetric writes them into an array of
 * the store's thread-safe cells and reports how many configurations came in.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

#include <cstdint>
#include <vector>

namespace Qor::Monitoring::MetricConverter
{

class PTPMetricConverter
{
public:
    using PTPMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::PTPMetric;

    // Returns a plain value for one configuration; no cell is involved.
    static PTPMetric ToPTPMetric(const Qor::ZarnUboSwitch::Domain::Dto::PTPConfig& ptpConfig);
    // Writes the 5 rows; returns the number of configurations (not capped).
    static int32_t ToMetric(const std::vector<Qor::ZarnUboSwitch::Domain::Dto::PTPConfig>& ptpConfigs,
                            Qor::ZarnUboSwitch::Domain::Monitoring::MonitoringValueThreadSafe<PTPMetric>* cells);
};

} // namespace Qor::Monitoring::MetricConverter
