/*
 * Defines the LLDP local device-version scalar at sub-identifier 5, served by ScalarContext over
 * LLDPLocalDeviceVersion; InitializeObjects calls its init after the IP management address's,
 * which has sub-identifier 4.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 4, 5};
}

using qorSwitchZarnUboLLDPLocalDeviceVersion_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LLDPLocalDeviceVersion>;
qorSwitchZarnUboLLDPLocalDeviceVersion_user_context_s
    qorSwitchZarnUboLLDPLocalDeviceVersionUserContext("qorSwitchZarnUboLLDPLocalDeviceVersion", scalarOid,
                                                      "lLDPMetric has changed (LocalDeviceVersion)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLLDPLocalDeviceVersion, qorSwitchZarnUboLLDPLocalDeviceVersionUserContext)
