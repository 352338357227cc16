/*
 * Expands the shared command source macro for AddFlowCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/AddFlowCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddFlowCommand)
