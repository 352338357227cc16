/*
 * Registers LAG2's Ethernet-port count at sub-identifier 5 of the LAG2 branch through the shared
 * LAG NbEthernetPorts context type; the last argument 1 matches every other LAG2 file, as 0 does
 * for LAG1.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 5};
}

using qorSwitchZarnUboLAG2InterfaceNbEthernetPorts_user_context_s =
    qorSwitchZarnUboLAGInterfaceNbEthernetPorts_user_context_s;
qorSwitchZarnUboLAG2InterfaceNbEthernetPorts_user_context_s
    qorSwitchZarnUboLAG2InterfaceNbEthernetPortsUserContext("qorSwitchZarnUboLAG2InterfaceNbEthernetPorts", scalarOid,
                                                            "InterfaceNbEthernetPorts", 1);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG2InterfaceNbEthernetPorts,
                             qorSwitchZarnUboLAG2InterfaceNbEthernetPortsUserContext)
