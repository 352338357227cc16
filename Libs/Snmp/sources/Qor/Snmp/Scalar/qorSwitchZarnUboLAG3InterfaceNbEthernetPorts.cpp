/*
 * Registers LAG3's Ethernet-port count at sub-identifier 5 of the LAG3 branch through the shared
 * LAG NbEthernetPorts context type with last argument 2; InitializeObjects calls its init just
 * before the LAG3 ports table's.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 4, 5};
}

using qorSwitchZarnUboLAG3InterfaceNbEthernetPorts_user_context_s =
    qorSwitchZarnUboLAGInterfaceNbEthernetPorts_user_context_s;
qorSwitchZarnUboLAG3InterfaceNbEthernetPorts_user_context_s
    qorSwitchZarnUboLAG3InterfaceNbEthernetPortsUserContext("qorSwitchZarnUboLAG3InterfaceNbEthernetPorts", scalarOid,
                                                            "InterfaceNbEthernetPorts", 2);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLAG3InterfaceNbEthernetPorts,
                             qorSwitchZarnUboLAG3InterfaceNbEthernetPortsUserContext)
