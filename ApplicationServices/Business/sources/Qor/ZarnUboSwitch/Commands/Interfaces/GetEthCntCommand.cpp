/*
 * Compiles GetEthCntCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetEthCntCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetEthCntCommand)
