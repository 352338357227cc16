/*
 * Compiles RestartNetworkCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/RestartNetworkCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(RestartNetworkCommand)
