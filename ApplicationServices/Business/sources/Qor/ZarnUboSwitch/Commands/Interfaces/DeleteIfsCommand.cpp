/*
 * Defines DeleteIfsCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/DeleteIfsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteIfsCommand)
