/*
 * Defines the LLDP local IP management address scalar at sub-identifier 4 of the LLDP branch,
 * served by ScalarContext over LLDPLocalIPManagementAddress with last argument 0 and a change
 * message naming LocalIPManagementAddress.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 4, 4};
}

using qorSwitchZarnUboLLDPLocalIPManagementAddress_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LLDPLocalIPManagementAddress>;
qorSwitchZarnUboLLDPLocalIPManagementAddress_user_context_s
    qorSwitchZarnUboLLDPLocalIPManagementAddressUserContext("qorSwitchZarnUboLLDPLocalIPManagementAddress", scalarOid,
                                                            "lLDPMetric has changed (LocalIPManagementAddress)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLLDPLocalIPManagementAddress,
                             qorSwitchZarnUboLLDPLocalIPManagementAddressUserContext)
