/*
 * Expands the shared command source macro for RemoveInterfacesCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/PTP/RemoveInterfacesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(RemoveInterfacesCommand)
