/*
 * Converts one port of a LAG record into a row and holds the initializer that all three LAG port
 * tables pass to their entry points.
 */
#include "Qor/Snmp/Dataset/LAGInterfaceEthernetPortsTable.h"

namespace Qor::Snmp
{

LAGEthernetPortsRow data_access_to_generated(const Metrics::EthernetMetric& port)
{
    LAGEthernetPortsRow row{};
    row[2] = TextValue(port.Name, 20);
    // Everything in the row from element 3 on goes to ConvertPort.
    ConvertPort(port, &row[3]);
    return row;
}

} // namespace Qor::Snmp

void InitializeSwitchZarnUboLAGInterfaceEthernetPortsTable(
    qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s& context)
{
    Qor::Snmp::InitializeRows(context);
}
