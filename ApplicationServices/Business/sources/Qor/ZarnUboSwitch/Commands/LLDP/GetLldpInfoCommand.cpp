/*
 * Compiles GetLldpInfoCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/LLDP/GetLldpInfoCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetLldpInfoCommand)
