/*
 * Registers LAG2's VLAN id scalar at sub-identifier 3 through the shared LAG InterfaceVlanId
 * context type, with message "InterfaceVlanId" and last argument 1 as in all LAG2 files.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 3};
}

using qorSwitchZarnUboLAG2InterfaceVlanId_user_context_s = qorSwitchZarnUboLAGInterfaceVlanId_user_context_s;
qorSwitchZarnUboLAG2InterfaceVlanId_user_context_s
    qorSwitchZarnUboLAG2InterfaceVlanIdUserContext("qorSwitchZarnUboLAG2InterfaceVlanId", scalarOid, "InterfaceVlanId",
                                                   1);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG2InterfaceVlanId, qorSwitchZarnUboLAG2InterfaceVlanIdUserContext)
