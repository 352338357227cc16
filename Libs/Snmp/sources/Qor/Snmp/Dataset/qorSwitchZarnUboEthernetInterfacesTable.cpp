/*
 * Publishes the Ethernet interface metrics as an SNMP table. data_access_to_generated turns a
 * record into a row. The traits struct tells TableContext how many rows there are and where each
 * record sits in the store, and the global context binds those traits to the table's name and OID.
 */
#include "Qor/Snmp/Dataset/DataAccess.h"
#include "Qor/Snmp/MibModule.h"
#include "Qor/Snmp/MibTable.h"

namespace Qor::Snmp
{

EthernetInterfacesRow data_access_to_generated(const Metrics::EthernetInterfaceMetric& record)
{
    EthernetInterfacesRow row{};
    // Columns 2 to 5 come from the interface part; column 6 is the port name and the port columns
    // follow from 7.
    ConvertInterfaceColumns(record, row);
    row[6] = TextValue(record.InterfaceEthernetMetric.Name, 20);
    ConvertPort(record.InterfaceEthernetMetric, &row[7]);
    return row;
}

namespace
{
struct EthernetInterfacesTable : TableTraitsBase
{
    using Record = Metrics::EthernetInterfaceMetric;
    static constexpr std::size_t Rows = 48;
    // 41 columns against a 42-element row array, because element c holds column c.
    static constexpr std::size_t Columns = 41;
    // The LAG slot argument is ignored: row r reads ethernetInterfaceMetrics[r].
    static const auto& CellOf(Store& store, std::size_t, std::size_t row)
    {
        return store.ethernetInterfaceMetrics[row];
    }
    static void Convert(const Record& record, std::size_t, EthernetInterfacesRow& row)
    {
        row = data_access_to_generated(record);
    }
    static void LogRefresh(std::size_t, std::size_t row)
    {
        Qor::Monitoring::SnmpLog(LOG_INFO, "ethernetInterfaceMetrics has changed on row: %ld.\n",
                                 static_cast<long>(row));
    }
};
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 1, 2};
} // namespace

} // namespace Qor::Snmp

using qorSwitchZarnUboEthernetInterfacesTable_user_context_s =
    Qor::Snmp::TableContext<Qor::Snmp::EthernetInterfacesTable>;
qorSwitchZarnUboEthernetInterfacesTable_user_context_s
    qorSwitchZarnUboEthernetInterfacesTableUserContext("qorSwitchZarnUboEthernetInterfacesTable", Qor::Snmp::tableOid);

void InitializeSwitchZarnUboEthernetInterfacesTable()
{
    // Passed as a lambda to the entry-point macro, which ignores the argument given to it.
    Qor::Snmp::InitializeRows(qorSwitchZarnUboEthernetInterfacesTableUserContext);
}

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboEthernetInterfacesTable, qorSwitchZarnUboEthernetInterfacesTableUserContext,
                            [](auto&) { InitializeSwitchZarnUboEthernetInterfacesTable(); })
