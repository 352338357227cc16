/*
 * Compiles GetMainMacAddrCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetMainMacAddrCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetMainMacAddrCommand)
