/*
 * Expands the shared command source macro for GetAllRoutesCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/GetAllRoutesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetAllRoutesCommand)
