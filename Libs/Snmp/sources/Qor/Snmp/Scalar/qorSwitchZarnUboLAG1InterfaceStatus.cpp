/*
 * Registers LAG1's status scalar at sub-identifier 2 of the LAG1 branch, through the context type
 * shared by all three LAG status files, with last argument 0.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 2, 2};
}

using qorSwitchZarnUboLAG1InterfaceStatus_user_context_s = qorSwitchZarnUboLAGInterfaceStatus_user_context_s;
qorSwitchZarnUboLAG1InterfaceStatus_user_context_s
    qorSwitchZarnUboLAG1InterfaceStatusUserContext("qorSwitchZarnUboLAG1InterfaceStatus", scalarOid, "InterfaceStatus",
                                                   0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG1InterfaceStatus, qorSwitchZarnUboLAG1InterfaceStatusUserContext)
