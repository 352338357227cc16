/*
 * Defines the Ethernet interface count scalar, served by ScalarContext over CountScalar bound to
 * the Store member nbEthernetInterfaces; InitializeObjects calls its init first of all, before the
 * Ethernet interfaces table's.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 1, 1};
}

using qorSwitchZarnUboNbEthernetInterfaces_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::CountScalar<&Qor::Snmp::Store::nbEthernetInterfaces>>;
qorSwitchZarnUboNbEthernetInterfaces_user_context_s
    qorSwitchZarnUboNbEthernetInterfacesUserContext("qorSwitchZarnUboNbEthernetInterfaces", scalarOid,
                                                    "nbEthernetInterfaces has changed", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboNbEthernetInterfaces, qorSwitchZarnUboNbEthernetInterfacesUserContext)
