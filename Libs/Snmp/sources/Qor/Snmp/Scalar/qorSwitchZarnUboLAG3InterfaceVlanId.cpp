/*
 * Registers LAG3's VLAN id scalar at sub-identifier 3 of the LAG3 branch with the shared LAG
 * InterfaceVlanId context type and last argument 2, like every LAG3 file.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 4, 3};
}

using qorSwitchZarnUboLAG3InterfaceVlanId_user_context_s = qorSwitchZarnUboLAGInterfaceVlanId_user_context_s;
qorSwitchZarnUboLAG3InterfaceVlanId_user_context_s
    qorSwitchZarnUboLAG3InterfaceVlanIdUserContext("qorSwitchZarnUboLAG3InterfaceVlanId", scalarOid, "InterfaceVlanId",
                                                   2);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG3InterfaceVlanId, qorSwitchZarnUboLAG3InterfaceVlanIdUserContext)
