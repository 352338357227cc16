/*
 * Registers LAG2's interface-name scalar under the LAG2 branch, whose OID differs from LAG1's only
 * by 3 in place of 2, with the shared context type and last argument 1.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 1};
}

using qorSwitchZarnUboLAG2InterfaceName_user_context_s = qorSwitchZarnUboLAGInterfaceName_user_context_s;
qorSwitchZarnUboLAG2InterfaceName_user_context_s
    qorSwitchZarnUboLAG2InterfaceNameUserContext("qorSwitchZarnUboLAG2InterfaceName", scalarOid, "InterfaceName", 1);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG2InterfaceName, qorSwitchZarnUboLAG2InterfaceNameUserContext)
