/*
 * Defines the current-config-state scalar, the sibling at sub-identifier 2 after the config name's
 * 1, served by ScalarContext over ConfigCurrentConfigState; InitializeObjects calls its init
 * function right after the config name's.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 6, 2};
}

using qorSwitchZarnUboConfigCurrentConfigState_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::ConfigCurrentConfigState>;
qorSwitchZarnUboConfigCurrentConfigState_user_context_s
    qorSwitchZarnUboConfigCurrentConfigStateUserContext("qorSwitchZarnUboConfigCurrentConfigState", scalarOid,
                                                        "currentConfigMetric has changed (CurrentConfigState)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboConfigCurrentConfigState,
                             qorSwitchZarnUboConfigCurrentConfigStateUserContext)
