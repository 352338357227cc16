/*
 * Expands the shared command source macro for DeleteAllVlansCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Vlan/DeleteAllVlansCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteAllVlansCommand)
