/*
 * Compiles SystemTemperaturesCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/SystemTemperaturesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SystemTemperaturesCommand)
