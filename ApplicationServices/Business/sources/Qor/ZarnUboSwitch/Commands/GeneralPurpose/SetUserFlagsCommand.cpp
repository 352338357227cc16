/*
 * Compiles SetUserFlagsCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/SetUserFlagsCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetUserFlagsCommand)
