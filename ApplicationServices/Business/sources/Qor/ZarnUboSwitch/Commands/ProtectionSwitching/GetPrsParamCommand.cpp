/*
 * Expands the shared command source macro for GetPrsParamCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/GetPrsParamCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetPrsParamCommand)
