/*
 * Defines the current-config-name scalar at the OID below, served by ScalarContext over
 * ConfigCurrentConfigName with the given change message and last argument 0; the sub-agent's
 * InitializeObjects calls init_qorSwitchZarnUboConfigCurrentConfigName at start-up.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 6, 1};
}

using qorSwitchZarnUboConfigCurrentConfigName_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::ConfigCurrentConfigName>;
qorSwitchZarnUboConfigCurrentConfigName_user_context_s
    qorSwitchZarnUboConfigCurrentConfigNameUserContext("qorSwitchZarnUboConfigCurrentConfigName", scalarOid,
                                                       "currentConfigMetric has changed (CurrentConfigName)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboConfigCurrentConfigName,
                             qorSwitchZarnUboConfigCurrentConfigNameUserContext)
