/*
 * Expands the shared command source macro for AddInterfacesCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/PTP/AddInterfacesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddInterfacesCommand)
