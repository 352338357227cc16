/*
 * Registers the LAG1 port table. Its context is built on the shared LAG traits with a trailing
 * argument of 0, while the LAG2 and LAG3 tables pass 1 and 2, and it goes to the entry points with
 * the shared initializer.
 */
#include "Qor/Snmp/Dataset/LAGInterfaceEthernetPortsTable.h"

namespace
{
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 2, 6};
}

qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s
    qorSwitchZarnUboLAG1InterfaceEthernetPortsTableUserContext("qorSwitchZarnUboLAG1InterfaceEthernetPortsTable",
                                                               tableOid, 0);

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboLAG1InterfaceEthernetPortsTable,
                            qorSwitchZarnUboLAG1InterfaceEthernetPortsTableUserContext,
                            InitializeSwitchZarnUboLAGInterfaceEthernetPortsTable)
