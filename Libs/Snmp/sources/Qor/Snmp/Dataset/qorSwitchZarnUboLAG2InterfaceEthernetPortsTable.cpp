/*
 * Registers the LAG2 port table. Its context is built on the shared LAG traits with a trailing
 * argument of 1, while the LAG1 and LAG3 tables pass 0 and 2, and it goes to the entry points with
 * the shared initializer.
 */
#include "Qor/Snmp/Dataset/LAGInterfaceEthernetPortsTable.h"

namespace
{
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 6};
}

qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s
    qorSwitchZarnUboLAG2InterfaceEthernetPortsTableUserContext("qorSwitchZarnUboLAG2InterfaceEthernetPortsTable",
                                                               tableOid, 1);

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboLAG2InterfaceEthernetPortsTable,
                            qorSwitchZarnUboLAG2InterfaceEthernetPortsTableUserContext,
                            InitializeSwitchZarnUboLAGInterfaceEthernetPortsTable)
