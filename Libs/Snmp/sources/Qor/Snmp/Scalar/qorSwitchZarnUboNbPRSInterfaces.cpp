/*
 * Defines the PRS interface count scalar, served by ScalarContext over CountScalar bound to the
 * Store member nbPRSInterfaces; InitializeObjects calls its init before the PRS interfaces
 * table's.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 2, 1};
}

using qorSwitchZarnUboNbPRSInterfaces_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::CountScalar<&Qor::Snmp::Store::nbPRSInterfaces>>;
qorSwitchZarnUboNbPRSInterfaces_user_context_s
    qorSwitchZarnUboNbPRSInterfacesUserContext("qorSwitchZarnUboNbPRSInterfaces", scalarOid,
                                               "nbPRSInterfaces has changed", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboNbPRSInterfaces, qorSwitchZarnUboNbPRSInterfacesUserContext)
