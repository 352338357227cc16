/*
 * Compiles CageTemperaturesCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/CageTemperaturesCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(CageTemperaturesCommand)
