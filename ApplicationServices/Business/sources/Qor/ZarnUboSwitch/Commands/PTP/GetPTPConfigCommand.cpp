/*
 * Expands the shared command source macro for GetPTPConfigCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/PTP/GetPTPConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetPTPConfigCommand)
