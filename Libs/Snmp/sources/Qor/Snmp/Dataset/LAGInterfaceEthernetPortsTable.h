#pragma once

#include "Qor/Snmp/Dataset/DataAccess.h"
#include "Qor/Snmp/MibModule.h"
#include "Qor/Snmp/MibTable.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/LAGInterfaceMetric.h"

namespace Qor::Snmp
{

// The three LAG port tables: row i is port slot i of the context's LAG record;
// any change of the LAG record makes all six rows stale.
struct LAGInterfaceEthernetPortsTable : TableTraitsBase
{
    using Record = Metrics::LAGInterfaceMetric;
    static constexpr std::size_t Rows = 6;
    static constexpr std::size_t Columns = 37;
    static const auto& CellOf(Store& store, std::size_t lag, std::size_t) { return store.lAGInterfaceMetrics[lag]; }
    static void Convert(const Record& record, std::size_t row, LAGEthernetPortsRow& values)
    {
        values = data_access_to_generated(record.InterfaceEthernetMetrics[row]);
    }
    static void LogRefresh(std::size_t lag, std::size_t row)
    {
        Qor::Monitoring::SnmpLog(LOG_INFO,
                                 "lAGInterfaceMetrics[%ld] has changed (InterfaceEthernetMetrics) on row: %ld.\n",
                                 static_cast<long>(lag), static_cast<long>(row));
    }
};

} // namespace Qor::Snmp

using qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s =
    Qor::Snmp::TableContext<Qor::Snmp::LAGInterfaceEthernetPortsTable>;

void InitializeSwitchZarnUboLAGInterfaceEthernetPortsTable(
    qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s& context);

// Brings row `row` of a LAG port table up to date from LAG record `lag`.
inline bool update_user_context_from_monitoring(qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s& context,
                                                std::size_t lag, std::size_t row, const Qor::Snmp::RequestKey& key = {})
{
    context.slot = lag;
    return Qor::Snmp::update_user_context_from_monitoring(context, row, key);
}
