/*
 * Compiles ExtractLogCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/ExtractLogCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ExtractLogCommand)
