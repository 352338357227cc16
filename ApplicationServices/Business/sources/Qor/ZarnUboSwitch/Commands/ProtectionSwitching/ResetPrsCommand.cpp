/*
 * Expands the shared command source macro for ResetPrsCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ResetPrsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ResetPrsCommand)
