/*
 * Defines the NbHardwareInfos count scalar, served by ScalarContext over CountScalar bound to the
 * Store member nbLLDPInfos, whose name the change message carries; its init precedes the hardware
 * infos table's.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 5, 1};
}

using qorSwitchZarnUboNbHardwareInfos_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::CountScalar<&Qor::Snmp::Store::nbLLDPInfos>>;
qorSwitchZarnUboNbHardwareInfos_user_context_s
    qorSwitchZarnUboNbHardwareInfosUserContext("qorSwitchZarnUboNbHardwareInfos", scalarOid, "nbLLDPInfos has changed",
                                               0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboNbHardwareInfos, qorSwitchZarnUboNbHardwareInfosUserContext)
