/*
 * RenameConfigCommand's definitions come entirely from the shared command-source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Config/RenameConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(RenameConfigCommand)
