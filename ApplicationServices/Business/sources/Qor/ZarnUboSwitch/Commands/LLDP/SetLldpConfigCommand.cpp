/*
 * Compiles SetLldpConfigCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/LLDP/SetLldpConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetLldpConfigCommand)
