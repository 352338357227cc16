/*
 * Expands the shared command source macro for DeleteNattingByFlowCommand, which its header
 * declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingByFlowCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteNattingByFlowCommand)
