/*
 * Registers LAG3's status scalar at sub-identifier 2 of the LAG3 branch, with the status context
 * type shared by the three LAG copies and last argument 2.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 4, 2};
}

using qorSwitchZarnUboLAG3InterfaceStatus_user_context_s = qorSwitchZarnUboLAGInterfaceStatus_user_context_s;
qorSwitchZarnUboLAG3InterfaceStatus_user_context_s
    qorSwitchZarnUboLAG3InterfaceStatusUserContext("qorSwitchZarnUboLAG3InterfaceStatus", scalarOid, "InterfaceStatus",
                                                   2);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG3InterfaceStatus, qorSwitchZarnUboLAG3InterfaceStatusUserContext)
