/*
 * Compiles CageStatusCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/CageStatusCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(CageStatusCommand)
