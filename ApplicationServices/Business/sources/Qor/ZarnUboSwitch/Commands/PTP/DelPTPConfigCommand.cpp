/*
 * Expands the shared command source macro for DelPTPConfigCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/PTP/DelPTPConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DelPTPConfigCommand)
