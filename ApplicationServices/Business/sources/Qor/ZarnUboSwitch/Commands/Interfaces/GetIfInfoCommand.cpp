/*
 * Compiles GetIfInfoCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetIfInfoCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetIfInfoCommand)
