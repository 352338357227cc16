/*
 * Defines the LLDP local serial-number scalar at sub-identifier 6, the last of the LLDP branch,
 * served by ScalarContext over LLDPLocalSerialNumber with last argument 0.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 4, 6};
}

using qorSwitchZarnUboLLDPLocalSerialNumber_user_context_s = Qor::Snmp::ScalarContext<Qor::Snmp::LLDPLocalSerialNumber>;
qorSwitchZarnUboLLDPLocalSerialNumber_user_context_s
    qorSwitchZarnUboLLDPLocalSerialNumberUserContext("qorSwitchZarnUboLLDPLocalSerialNumber", scalarOid,
                                                     "lLDPMetric has changed (LocalSerialNumber)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLLDPLocalSerialNumber, qorSwitchZarnUboLLDPLocalSerialNumberUserContext)
