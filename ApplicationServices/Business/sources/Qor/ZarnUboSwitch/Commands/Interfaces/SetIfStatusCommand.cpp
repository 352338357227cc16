/*
 * Defines SetIfStatusCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIfStatusCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetIfStatusCommand)
