/*
 * Expands the shared command source macro for DeleteAllFlowsCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteAllFlowsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteAllFlowsCommand)
