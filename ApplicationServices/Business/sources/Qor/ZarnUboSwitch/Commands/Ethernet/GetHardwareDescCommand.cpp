/*
 * Compiles GetHardwareDescCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Ethernet/GetHardwareDescCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetHardwareDescCommand)
