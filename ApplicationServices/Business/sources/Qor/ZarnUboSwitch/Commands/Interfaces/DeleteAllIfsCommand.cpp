/*
 * Defines DeleteAllIfsCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/DeleteAllIfsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteAllIfsCommand)
