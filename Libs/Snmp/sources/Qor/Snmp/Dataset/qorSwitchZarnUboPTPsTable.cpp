/*
 * Publishes the PTP metrics as an SNMP table of five rows and five columns. The converter fills
 * columns 2 to 5, and the traits point row r at pTPMetrics[r]. The global context binds both to
 * the table name and OID for the entry points.
 */
#include "Qor/Snmp/Dataset/DataAccess.h"
#include "Qor/Snmp/MibModule.h"
#include "Qor/Snmp/MibTable.h"

namespace Qor::Snmp
{

// The PTP enumerations are published unshifted.
PTPsRow data_access_to_generated(const Metrics::PTPMetric& record)
{
    PTPsRow row{};
    // Domain, packet type and clock mode go out as integers in columns 2 to 4.
    row[2] = IntegerValue(record.Domain);
    row[3] = IntegerValue(record.PacketType);
    row[4] = IntegerValue(record.ClockMode);
    row[5] = TextValue(record.Interfaces, 100);
    return row;
}

namespace
{
struct PTPsTable : TableTraitsBase
{
    using Record = Metrics::PTPMetric;
    // Column count 5 against a 6-element row array, because element c holds column c.
    static constexpr std::size_t Rows = 5;
    static constexpr std::size_t Columns = 5;
    // The LAG slot argument is ignored, as in every table except the LAG port tables.
    static const auto& CellOf(Store& store, std::size_t, std::size_t row) { return store.pTPMetrics[row]; }
    static void Convert(const Record& record, std::size_t, PTPsRow& row) { row = data_access_to_generated(record); }
    static void LogRefresh(std::size_t, std::size_t row)
    {
        Qor::Monitoring::SnmpLog(LOG_INFO, "pTPMetrics has changed on row: %ld.\n", static_cast<long>(row));
    }
};
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 3, 2};
} // namespace

} // namespace Qor::Snmp

using qorSwitchZarnUboPTPsTable_user_context_s = Qor::Snmp::TableContext<Qor::Snmp::PTPsTable>;
qorSwitchZarnUboPTPsTable_user_context_s qorSwitchZarnUboPTPsTableUserContext("qorSwitchZarnUboPTPsTable",
                                                                              Qor::Snmp::tableOid);

void InitializeSwitchZarnUboPTPsTable()
{
    Qor::Snmp::InitializeRows(qorSwitchZarnUboPTPsTableUserContext);
}

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboPTPsTable, qorSwitchZarnUboPTPsTableUserContext,
                            [](auto&) { InitializeSwitchZarnUboPTPsTable(); })
