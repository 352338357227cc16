/*
 * Expands the shared command source macro for DeleteNattingCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteNattingCommand)
