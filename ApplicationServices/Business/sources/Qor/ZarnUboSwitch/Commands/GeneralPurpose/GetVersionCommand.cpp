/*
 * Compiles GetVersionCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetVersionCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetVersionCommand)
