/*
 * Expands the shared command source macro for GetNattingInfosCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Natting/GetNattingInfosCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(GetNattingInfosCommand)
