/*
 * Compiles GetEthInfoCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Ethernet/GetEthInfoCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetEthInfoCommand)
