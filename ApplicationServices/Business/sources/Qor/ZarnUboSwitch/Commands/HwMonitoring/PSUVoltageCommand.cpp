/*
 * Compiles PSUVoltageCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/PSUVoltageCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(PSUVoltageCommand)
