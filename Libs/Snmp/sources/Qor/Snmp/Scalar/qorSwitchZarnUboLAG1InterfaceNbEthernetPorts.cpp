/*
 * Registers LAG1's Ethernet-port count with the shared LAG NbEthernetPorts context type and last
 * argument 0; its OID ends in 5 under the LAG1 branch, after Name 1, Status 2, VlanId 3 and
 * VlanIds 4.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 2, 5};
}

using qorSwitchZarnUboLAG1InterfaceNbEthernetPorts_user_context_s =
    qorSwitchZarnUboLAGInterfaceNbEthernetPorts_user_context_s;
qorSwitchZarnUboLAG1InterfaceNbEthernetPorts_user_context_s
    qorSwitchZarnUboLAG1InterfaceNbEthernetPortsUserContext("qorSwitchZarnUboLAG1InterfaceNbEthernetPorts", scalarOid,
                                                            "InterfaceNbEthernetPorts", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG1InterfaceNbEthernetPorts,
                             qorSwitchZarnUboLAG1InterfaceNbEthernetPortsUserContext)
