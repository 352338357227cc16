/*
 * Publishes LLDP neighbour records as an SNMP table of up to 60 rows. It uses the same pattern as
 * the other tables: a converter fills columns 2 to 11, and traits point each row at
 * lLDPInfoMetrics. A global context names the table and its OID for the entry points.
 */
#include "Qor/Snmp/Dataset/DataAccess.h"
#include "Qor/Snmp/MibModule.h"
#include "Qor/Snmp/MibTable.h"

namespace Qor::Snmp
{

HardwareInfosRow data_access_to_generated(const Metrics::LLDPInfoMetric& record)
{
    HardwareInfosRow row{};
    row[2] = TextValue(record.LocalInterfaceName, 20);
    row[3] = TextValue(record.DeviceType, 30);
    row[4] = TextValue(record.DeviceVersion, 20);
    row[5] = TextValue(record.DeviceName, 30);
    row[6] = TextValue(record.ChassisId, 20);
    // The only column here given as an address value; the others are text or integers.
    row[7] = AddressValue(record.IPManagementAddress);
    row[8] = TextValue(record.MacAddress, 20);
    row[9] = TextValue(record.InterfaceName, 20);
    // Column 10 holds the TTL as an integer; AdjustInitial below overrides it.
    row[10] = IntegerValue(record.TTL);
    row[11] = TextValue(record.SerialNumber, 20);
    return row;
}

namespace
{
struct HardwareInfosTable : TableTraitsBase
{
    using Record = Metrics::LLDPInfoMetric;
    // 11 columns against a 12-element row array, since element c holds column c.
    static constexpr std::size_t Rows = 60;
    static constexpr std::size_t Columns = 11;
    static const auto& CellOf(Store& store, std::size_t, std::size_t row) { return store.lLDPInfoMetrics[row]; }
    static void Convert(const Record& record, std::size_t, HardwareInfosRow& row)
    {
        row = data_access_to_generated(record);
    }
    // AdjustInitial writes the integer 121 into column 10, the TTL column; of the tables here only
    // this one defines it.
    static void AdjustInitial(HardwareInfosRow& row) { row[10] = IntegerValue(121); }
    static void LogRefresh(std::size_t, std::size_t row)
    {
        Qor::Monitoring::SnmpLog(LOG_INFO, "lLDPInfoMetrics has changed on row: %ld.\n", static_cast<long>(row));
    }
};
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 5, 2};
} // namespace

} // namespace Qor::Snmp

using qorSwitchZarnUboHardwareInfosTable_user_context_s = Qor::Snmp::TableContext<Qor::Snmp::HardwareInfosTable>;
qorSwitchZarnUboHardwareInfosTable_user_context_s
    qorSwitchZarnUboHardwareInfosTableUserContext("qorSwitchZarnUboHardwareInfosTable", Qor::Snmp::tableOid);

void InitializeSwitchZarnUboHardwareInfosTable()
{
    // The entry-point macro below calls this through a lambda that ignores its argument.
    Qor::Snmp::InitializeRows(qorSwitchZarnUboHardwareInfosTableUserContext);
}

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboHardwareInfosTable, qorSwitchZarnUboHardwareInfosTableUserContext,
                            [](auto&) { InitializeSwitchZarnUboHardwareInfosTable(); })
