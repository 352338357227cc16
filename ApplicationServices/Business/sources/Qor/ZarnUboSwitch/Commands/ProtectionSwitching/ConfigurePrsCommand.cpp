/*
 * Expands the shared command source macro for ConfigurePrsCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ConfigurePrsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ConfigurePrsCommand)
