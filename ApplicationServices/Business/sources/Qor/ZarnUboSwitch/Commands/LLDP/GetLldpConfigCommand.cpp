/*
 * Compiles GetLldpConfigCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/LLDP/GetLldpConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetLldpConfigCommand)
