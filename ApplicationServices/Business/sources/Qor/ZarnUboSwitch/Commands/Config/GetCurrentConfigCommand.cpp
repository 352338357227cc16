/*
 * GetCurrentConfigCommand's definitions come entirely from the shared command-source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Config/GetCurrentConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetCurrentConfigCommand)
