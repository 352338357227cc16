/*
 * Expands the shared command source macro for KeepAliveCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/McRoute/KeepAliveCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(KeepAliveCommand)
