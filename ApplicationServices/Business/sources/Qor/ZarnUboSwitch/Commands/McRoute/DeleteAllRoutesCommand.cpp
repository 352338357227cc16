/*
 * Expands the shared command source macro for DeleteAllRoutesCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteAllRoutesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteAllRoutesCommand)
