/*
 * Compiles GetEthStatsCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetEthStatsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetEthStatsCommand)
