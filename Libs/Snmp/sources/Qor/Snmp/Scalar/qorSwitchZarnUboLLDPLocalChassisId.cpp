/*
 * Defines the LLDP local chassis-id scalar, served by ScalarContext over LLDPLocalChassisId at
 * sub-identifier 1 of the LLDP branch, whose six scalars use 1 to 6 and last argument 0.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 4, 1};
}

using qorSwitchZarnUboLLDPLocalChassisId_user_context_s = Qor::Snmp::ScalarContext<Qor::Snmp::LLDPLocalChassisId>;
qorSwitchZarnUboLLDPLocalChassisId_user_context_s
    qorSwitchZarnUboLLDPLocalChassisIdUserContext("qorSwitchZarnUboLLDPLocalChassisId", scalarOid,
                                                  "lLDPMetric has changed (LocalChassisId)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLLDPLocalChassisId, qorSwitchZarnUboLLDPLocalChassisIdUserContext)
