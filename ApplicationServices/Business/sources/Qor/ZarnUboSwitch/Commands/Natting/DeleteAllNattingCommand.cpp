/*
 * Expands the shared command source macro for DeleteAllNattingCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteAllNattingCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteAllNattingCommand)
