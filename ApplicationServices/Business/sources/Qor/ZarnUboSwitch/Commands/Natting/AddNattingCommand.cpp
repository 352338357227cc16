/*
 * Expands the shared command source macro for AddNattingCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/AddNattingCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddNattingCommand)
