/*
 * Defines ConfigureEthCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Ethernet/ConfigureEthCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ConfigureEthCommand)
