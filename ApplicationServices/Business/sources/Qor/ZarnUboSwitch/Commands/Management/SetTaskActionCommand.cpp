/*
 * Expands the shared command source macro for SetTaskActionCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/SetTaskActionCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetTaskActionCommand)
