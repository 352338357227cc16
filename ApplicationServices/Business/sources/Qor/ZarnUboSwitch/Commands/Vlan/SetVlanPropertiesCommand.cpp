/*
 * Supplies SetVlanPropertiesCommand's source-side code through the shared
 * QOR_BUSINESS_COMMAND_SOURCE macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Vlan/SetVlanPropertiesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetVlanPropertiesCommand)
