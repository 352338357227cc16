/*
 * Defines the LAG interface count scalar at sub-identifier 1 of the LAG branch, whose LAG1 to LAG3
 * scalars sit under 2 to 4; CountScalar binds the Store member nbLAGInterfaces.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 1};
}

using qorSwitchZarnUboNbLAGInterfaces_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::CountScalar<&Qor::Snmp::Store::nbLAGInterfaces>>;
qorSwitchZarnUboNbLAGInterfaces_user_context_s
    qorSwitchZarnUboNbLAGInterfacesUserContext("qorSwitchZarnUboNbLAGInterfaces", scalarOid,
                                               "nbLAGInterfaces has changed", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboNbLAGInterfaces, qorSwitchZarnUboNbLAGInterfacesUserContext)
