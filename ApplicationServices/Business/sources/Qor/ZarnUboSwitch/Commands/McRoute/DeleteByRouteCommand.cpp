/*
 * Expands the shared command source macro for DeleteByRouteCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteByRouteCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DeleteByRouteCommand)
