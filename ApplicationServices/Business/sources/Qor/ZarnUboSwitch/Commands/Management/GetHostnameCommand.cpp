/*
 * Compiles GetHostnameCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/GetHostnameCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetHostnameCommand)
