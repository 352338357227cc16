/*
 * Expands the shared command source macro for DeleteByUserIdCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteByUserIdCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteByUserIdCommand)
