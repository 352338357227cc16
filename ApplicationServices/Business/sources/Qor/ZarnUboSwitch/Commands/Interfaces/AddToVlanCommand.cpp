/*
 * Defines AddToVlanCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/AddToVlanCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddToVlanCommand)
