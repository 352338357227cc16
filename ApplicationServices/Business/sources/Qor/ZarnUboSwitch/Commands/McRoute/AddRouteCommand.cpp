/*
 * Expands the shared command source macro for AddRouteCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/AddRouteCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddRouteCommand)
