/*
 * Defines SetIfDescriptionCommand's declared constructor and Execute through the shared source
 * macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIfDescriptionCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetIfDescriptionCommand)
