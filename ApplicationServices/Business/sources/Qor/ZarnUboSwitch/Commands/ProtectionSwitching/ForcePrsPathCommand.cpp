/*
 * Expands the shared command source macro for ForcePrsPathCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ForcePrsPathCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ForcePrsPathCommand)
