/*
 * Compiles GetMacAddrCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetMacAddrCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetMacAddrCommand)
