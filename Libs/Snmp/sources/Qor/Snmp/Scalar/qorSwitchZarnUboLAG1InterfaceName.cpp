/*
 * Registers LAG1's interface-name scalar with the shared LAG InterfaceName context type; the last
 * argument is 0 here and 1 and 2 in the LAG2 and LAG3 copies.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 2, 1};
}

using qorSwitchZarnUboLAG1InterfaceName_user_context_s = qorSwitchZarnUboLAGInterfaceName_user_context_s;
qorSwitchZarnUboLAG1InterfaceName_user_context_s
    qorSwitchZarnUboLAG1InterfaceNameUserContext("qorSwitchZarnUboLAG1InterfaceName", scalarOid, "InterfaceName", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG1InterfaceName, qorSwitchZarnUboLAG1InterfaceNameUserContext)
