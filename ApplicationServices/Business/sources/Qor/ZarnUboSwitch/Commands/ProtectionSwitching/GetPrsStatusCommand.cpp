/*
 * Expands the shared command source macro for GetPrsStatusCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/GetPrsStatusCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetPrsStatusCommand)
