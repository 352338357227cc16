/*
 * Expands the shared command source macro for SetRouteDescriptionCommand, which its header
 * declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/SetRouteDescriptionCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetRouteDescriptionCommand)
