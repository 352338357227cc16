/*
 * Compiles SetVIDCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetVIDCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetVIDCommand)
