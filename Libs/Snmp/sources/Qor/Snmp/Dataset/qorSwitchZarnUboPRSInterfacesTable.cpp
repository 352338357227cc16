/*
 * Publishes the PRS interface metrics as an SNMP table of 24 rows, each carrying two Ethernet
 * ports. data_access_to_generated lays both ports side by side after the interface columns. The
 * traits point row r at pRSInterfaceMetrics[r], and the global context binds them to the table
 * name and OID.
 */
#include "Qor/Snmp/Dataset/DataAccess.h"
#include "Qor/Snmp/MibModule.h"
#include "Qor/Snmp/MibTable.h"

namespace Qor::Snmp
{

PRSInterfacesRow data_access_to_generated(const Metrics::PRSInterfaceMetric& record)
{
    PRSInterfacesRow row{};
    ConvertInterfaceColumns(record, row);
    // Port 0 takes column 6 for its name and the port columns from 7.
    row[6] = TextValue(record.InterfaceEthernetMetrics[0].Name, 20);
    ConvertPort(record.InterfaceEthernetMetrics[0], &row[7]);
    // Port 1 repeats that layout 36 columns further on: name at 42, port columns from 43.
    row[42] = TextValue(record.InterfaceEthernetMetrics[1].Name, 20);
    ConvertPort(record.InterfaceEthernetMetrics[1], &row[43]);
    return row;
}

namespace
{
struct PRSInterfacesTable : TableTraitsBase
{
    using Record = Metrics::PRSInterfaceMetric;
    static constexpr std::size_t Rows = 24;
    // 77 columns against a 78-element row array, because element c holds column c.
    static constexpr std::size_t Columns = 77;
    static const auto& CellOf(Store& store, std::size_t, std::size_t row) { return store.pRSInterfaceMetrics[row]; }
    static void Convert(const Record& record, std::size_t, PRSInterfacesRow& row)
    {
        row = data_access_to_generated(record);
    }
    static void LogRefresh(std::size_t, std::size_t row)
    {
        Qor::Monitoring::SnmpLog(LOG_INFO, "pRSInterfaceMetrics has changed on row: %ld.\n", static_cast<long>(row));
    }
};
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 2, 2};
} // namespace

} // namespace Qor::Snmp

using qorSwitchZarnUboPRSInterfacesTable_user_context_s = Qor::Snmp::TableContext<Qor::Snmp::PRSInterfacesTable>;
qorSwitchZarnUboPRSInterfacesTable_user_context_s
    qorSwitchZarnUboPRSInterfacesTableUserContext("qorSwitchZarnUboPRSInterfacesTable", Qor::Snmp::tableOid);

void InitializeSwitchZarnUboPRSInterfacesTable()
{
    // The entry-point macro below calls this through a lambda that ignores its argument.
    Qor::Snmp::InitializeRows(qorSwitchZarnUboPRSInterfacesTableUserContext);
}

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboPRSInterfacesTable, qorSwitchZarnUboPRSInterfacesTableUserContext,
                            [](auto&) { InitializeSwitchZarnUboPRSInterfacesTable(); })
