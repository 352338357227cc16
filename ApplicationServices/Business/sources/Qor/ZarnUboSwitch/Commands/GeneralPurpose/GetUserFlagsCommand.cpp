/*
 * Compiles GetUserFlagsCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetUserFlagsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetUserFlagsCommand)
