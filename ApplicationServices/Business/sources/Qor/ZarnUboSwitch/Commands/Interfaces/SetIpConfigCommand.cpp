/*
 * Defines SetIpConfigCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIpConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetIpConfigCommand)
