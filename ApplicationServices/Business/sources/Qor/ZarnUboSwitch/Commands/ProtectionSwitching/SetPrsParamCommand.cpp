/*
 * Expands the shared command source macro for SetPrsParamCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/SetPrsParamCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetPrsParamCommand)
