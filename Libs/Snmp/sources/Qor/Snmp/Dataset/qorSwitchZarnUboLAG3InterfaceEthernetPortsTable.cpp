/*
 * Registers the LAG3 port table. Its context is built on the shared LAG traits with a trailing
 * argument of 2, while the LAG1 and LAG2 tables pass 0 and 1, and it goes to the entry points with
 * the shared initializer.
 */
#include "Qor/Snmp/Dataset/LAGInterfaceEthernetPortsTable.h"

namespace
{
const oid tableOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 4, 6};
}

qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s
    qorSwitchZarnUboLAG3InterfaceEthernetPortsTableUserContext("qorSwitchZarnUboLAG3InterfaceEthernetPortsTable",
                                                               tableOid, 2);

QOR_SNMP_TABLE_ENTRY_POINTS(qorSwitchZarnUboLAG3InterfaceEthernetPortsTable,
                            qorSwitchZarnUboLAG3InterfaceEthernetPortsTableUserContext,
                            InitializeSwitchZarnUboLAGInterfaceEthernetPortsTable)
