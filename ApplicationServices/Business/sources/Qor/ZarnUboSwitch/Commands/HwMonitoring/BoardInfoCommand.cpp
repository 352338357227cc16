/*
 * Compiles BoardInfoCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/BoardInfoCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(BoardInfoCommand)
