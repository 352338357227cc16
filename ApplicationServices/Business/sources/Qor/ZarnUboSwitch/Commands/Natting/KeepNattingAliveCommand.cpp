/*
 * Expands the shared command source macro for KeepNattingAliveCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/KeepNattingAliveCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(KeepNattingAliveCommand)
