/*
 * Defines the LLDP local device-name scalar at sub-identifier 3 of the LLDP branch, served by
 * ScalarContext over LLDPLocalDeviceName, with a change message naming LocalDeviceName and last
 * argument 0.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 4, 3};
}

using qorSwitchZarnUboLLDPLocalDeviceName_user_context_s = Qor::Snmp::ScalarContext<Qor::Snmp::LLDPLocalDeviceName>;
qorSwitchZarnUboLLDPLocalDeviceName_user_context_s
    qorSwitchZarnUboLLDPLocalDeviceNameUserContext("qorSwitchZarnUboLLDPLocalDeviceName", scalarOid,
                                                   "lLDPMetric has changed (LocalDeviceName)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLLDPLocalDeviceName, qorSwitchZarnUboLLDPLocalDeviceNameUserContext)
