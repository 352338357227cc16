/*
 * Expands the shared command source macro for ConfigureVICommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/VirtualInterfaces/ConfigureVICommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ConfigureVICommand)
