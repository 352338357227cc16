/*
 * Registers LAG1's VLAN ids scalar at sub-identifier 4 of the LAG1 branch, with the shared LAG
 * InterfaceVlanIds context type, message "InterfaceVlanIds" and last argument 0.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 2, 4};
}

using qorSwitchZarnUboLAG1InterfaceVlanIds_user_context_s = qorSwitchZarnUboLAGInterfaceVlanIds_user_context_s;
qorSwitchZarnUboLAG1InterfaceVlanIds_user_context_s
    qorSwitchZarnUboLAG1InterfaceVlanIdsUserContext("qorSwitchZarnUboLAG1InterfaceVlanIds", scalarOid,
                                                    "InterfaceVlanIds", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG1InterfaceVlanIds, qorSwitchZarnUboLAG1InterfaceVlanIdsUserContext)
