/*
 * Builds the configuration-file record and the PTP rows from their DTOs. The config record fills a
 * single cell. The PTP records go through WriteRows, which fills all MaxPTPs cells and pads the
 * unused ones with default records.
 */
#include "Qor/Monitoring/MetricConverter/CellWriter.h"
#include "Qor/Monitoring/MetricConverter/ConfigMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/PTPMetricConverter.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::Monitoring::MetricConverter
{

using namespace Qor::ZarnUboSwitch::Domain;
namespace Store = Qor::ZarnUboSwitch::Domain::Monitoring;

ConfigMetricConverter::ConfigMetric ConfigMetricConverter::ToCurrentConfigMetric(const Dto::ConfigFile& configFile)
{
    ConfigMetric record;
    record.Name = configFile.Name;
    // An unset state is written as -1; a set one is written as its enumerator's integer value.
    record.State = configFile.State.IsSet() ? static_cast<int32_t>(configFile.State.ThisRef()) : -1;
    return record;
}

void ConfigMetricConverter::ToMetric(const Dto::ConfigFile& configFile,
                                     Store::MonitoringValueThreadSafe<ConfigMetric>* cell)
{
    cell->Value(ToCurrentConfigMetric(configFile));
}

PTPMetricConverter::PTPMetric PTPMetricConverter::ToPTPMetric(const Dto::PTPConfig& ptpConfig)
{
    PTPMetric record;
    record.Domain = ptpConfig.Domain;
    record.PacketType = static_cast<int32_t>(ptpConfig.PacketType);
    record.ClockMode = static_cast<int32_t>(ptpConfig.ClockMode);
    record.Interfaces = Dto::ToString(ptpConfig.IfList);
    return record;
}

int32_t PTPMetricConverter::ToMetric(const std::vector<Dto::PTPConfig>& ptpConfigs,
                                     Store::MonitoringValueThreadSafe<PTPMetric>* cells)
{
    // Returns the number of PTP configs, which can exceed MaxPTPs; configs past the last row are
    // not written.
    return WriteRows(ptpConfigs, cells, Store::MaxPTPs,
                     [](const Dto::PTPConfig& config) { return ToPTPMetric(config); });
}

} // namespace Qor::Monitoring::MetricConverter
