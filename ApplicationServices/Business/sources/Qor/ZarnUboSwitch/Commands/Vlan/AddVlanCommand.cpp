/*
 * Expands the shared command source macro for AddVlanCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Vlan/AddVlanCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddVlanCommand)
