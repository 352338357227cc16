/*
 * Registers LAG3's interface-name scalar under the LAG3 branch, 4 in place of LAG1's 2, with the
 * shared context type and last argument 2.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 4, 1};
}

using qorSwitchZarnUboLAG3InterfaceName_user_context_s = qorSwitchZarnUboLAGInterfaceName_user_context_s;
qorSwitchZarnUboLAG3InterfaceName_user_context_s
    qorSwitchZarnUboLAG3InterfaceNameUserContext("qorSwitchZarnUboLAG3InterfaceName", scalarOid, "InterfaceName", 2);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG3InterfaceName, qorSwitchZarnUboLAG3InterfaceNameUserContext)
