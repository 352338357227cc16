/*
 * Registers LAG2's status scalar at sub-identifier 2 of the LAG2 branch, sharing its context type
 * with the LAG1 and LAG3 status files and passing last argument 1.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 2};
}

using qorSwitchZarnUboLAG2InterfaceStatus_user_context_s = qorSwitchZarnUboLAGInterfaceStatus_user_context_s;
qorSwitchZarnUboLAG2InterfaceStatus_user_context_s
    qorSwitchZarnUboLAG2InterfaceStatusUserContext("qorSwitchZarnUboLAG2InterfaceStatus", scalarOid, "InterfaceStatus",
                                                   1);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG2InterfaceStatus, qorSwitchZarnUboLAG2InterfaceStatusUserContext)
