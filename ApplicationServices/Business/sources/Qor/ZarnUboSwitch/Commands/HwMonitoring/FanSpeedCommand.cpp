/*
 * Compiles FanSpeedCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/FanSpeedCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(FanSpeedCommand)
