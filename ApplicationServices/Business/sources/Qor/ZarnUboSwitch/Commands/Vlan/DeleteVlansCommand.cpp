/*
 * Supplies DeleteVlansCommand's source-side code through the shared QOR_BUSINESS_COMMAND_SOURCE
 * macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Vlan/DeleteVlansCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteVlansCommand)
