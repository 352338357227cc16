/*
 * Registers LAG3's VLAN ids scalar at sub-identifier 4 of the LAG3 branch with last argument 2,
 * set up just before the LAG3 port count and its table.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 4, 4};
}

using qorSwitchZarnUboLAG3InterfaceVlanIds_user_context_s = qorSwitchZarnUboLAGInterfaceVlanIds_user_context_s;
qorSwitchZarnUboLAG3InterfaceVlanIds_user_context_s
    qorSwitchZarnUboLAG3InterfaceVlanIdsUserContext("qorSwitchZarnUboLAG3InterfaceVlanIds", scalarOid,
                                                    "InterfaceVlanIds", 2);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG3InterfaceVlanIds, qorSwitchZarnUboLAG3InterfaceVlanIdsUserContext)
