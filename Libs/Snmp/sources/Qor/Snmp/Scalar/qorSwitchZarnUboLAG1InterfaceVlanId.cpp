/*
 * Registers LAG1's VLAN id scalar at sub-identifier 3 through the shared LAG InterfaceVlanId
 * context type; only the OID, name and last argument 0 differ from the LAG2 and LAG3 copies.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 2, 3};
}

using qorSwitchZarnUboLAG1InterfaceVlanId_user_context_s = qorSwitchZarnUboLAGInterfaceVlanId_user_context_s;
qorSwitchZarnUboLAG1InterfaceVlanId_user_context_s
    qorSwitchZarnUboLAG1InterfaceVlanIdUserContext("qorSwitchZarnUboLAG1InterfaceVlanId", scalarOid, "InterfaceVlanId",
                                                   0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG1InterfaceVlanId, qorSwitchZarnUboLAG1InterfaceVlanIdUserContext)
