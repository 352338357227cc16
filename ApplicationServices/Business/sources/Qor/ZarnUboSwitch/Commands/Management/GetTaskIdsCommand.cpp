/*
 * Compiles GetTaskIdsCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/GetTaskIdsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetTaskIdsCommand)
