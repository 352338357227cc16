/*
 * Expands the shared command source macro for SetIpAddressCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/SetIpAddressCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetIpAddressCommand)
