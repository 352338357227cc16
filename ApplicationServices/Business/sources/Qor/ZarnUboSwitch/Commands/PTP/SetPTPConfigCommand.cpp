/*
 * Expands the shared command source macro for SetPTPConfigCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/PTP/SetPTPConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetPTPConfigCommand)
