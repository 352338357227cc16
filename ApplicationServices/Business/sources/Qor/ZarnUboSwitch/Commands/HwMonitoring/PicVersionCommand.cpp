/*
 * Compiles PicVersionCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/PicVersionCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(PicVersionCommand)
