/*
 * Compiles DumpCurrentConfigCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/DumpCurrentConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(DumpCurrentConfigCommand)
