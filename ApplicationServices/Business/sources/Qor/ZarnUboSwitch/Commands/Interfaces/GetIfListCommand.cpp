/*
 * Compiles GetIfListCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetIfListCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetIfListCommand)
