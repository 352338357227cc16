/*
 * Defines the PTP count scalar, served by ScalarContext over CountScalar bound to the Store member
 * nbPTPs, with change message "nbPTPs has changed" and last argument 0.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 3, 1};
}

using qorSwitchZarnUboNbPTPs_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::CountScalar<&Qor::Snmp::Store::nbPTPs>>;
qorSwitchZarnUboNbPTPs_user_context_s qorSwitchZarnUboNbPTPsUserContext("qorSwitchZarnUboNbPTPs", scalarOid,
                                                                        "nbPTPs has changed", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboNbPTPs, qorSwitchZarnUboNbPTPsUserContext)
