/*
 * Defines the LLDP local manufacturer scalar at sub-identifier 2, served by ScalarContext over
 * LLDPLocalManufacturer; InitializeObjects calls its init right after the chassis id's, which has
 * sub-identifier 1.
 */
#include "Qor/Snmp/Scalar/ScalarKinds.h"

namespace
{
const oid scalarOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 4, 2};
}

using qorSwitchZarnUboLLDPLocalManufacturer_user_context_s = Qor::Snmp::ScalarContext<Qor::Snmp::LLDPLocalManufacturer>;
qorSwitchZarnUboLLDPLocalManufacturer_user_context_s
    qorSwitchZarnUboLLDPLocalManufacturerUserContext("qorSwitchZarnUboLLDPLocalManufacturer", scalarOid,
                                                     "lLDPMetric has changed (LocalManufacturer)", 0);

QOR_SNMP_SCALAR_ENTRY_POINTS(qorSwitchZarnUboLLDPLocalManufacturer, qorSwitchZarnUboLLDPLocalManufacturerUserContext)
