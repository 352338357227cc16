/*
 * Expands the shared command source macro for DeleteNattingByUserIdCommand, which its header
 * declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingByUserIdCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteNattingByUserIdCommand)
