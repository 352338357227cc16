/*
 * Defines RemoveFromVlanCommand's declared constructor and Execute through the shared source
 * macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/RemoveFromVlanCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(RemoveFromVlanCommand)
