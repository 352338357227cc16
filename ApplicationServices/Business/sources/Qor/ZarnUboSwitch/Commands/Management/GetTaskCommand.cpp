/*
 * Compiles GetTaskCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/GetTaskCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetTaskCommand)
