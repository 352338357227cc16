/*
 * Registers LAG2's VLAN ids scalar at sub-identifier 4 of the LAG2 branch, using the shared LAG
 * InterfaceVlanIds context type and the LAG2 last argument 1.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 4};
}

using qorSwitchZarnUboLAG2InterfaceVlanIds_user_context_s = qorSwitchZarnUboLAGInterfaceVlanIds_user_context_s;
qorSwitchZarnUboLAG2InterfaceVlanIds_user_context_s
    qorSwitchZarnUboLAG2InterfaceVlanIdsUserContext("qorSwitchZarnUboLAG2InterfaceVlanIds", scalarOid,
                                                    "InterfaceVlanIds", 1);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG2InterfaceVlanIds, qorSwitchZarnUboLAG2InterfaceVlanIdsUserContext)
