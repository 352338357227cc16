/*
 * Expands the shared command source macro for SetHostnameCommand, which its header declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Management/SetHostnameCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(SetHostnameCommand)
