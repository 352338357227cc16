/*
 * Compiles GetUniqueIdCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetUniqueIdCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetUniqueIdCommand)
