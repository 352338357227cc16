/*
 * Compiles GetIpAddressCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/GetIpAddressCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetIpAddressCommand)
