/*
 * Defines RebootCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/RebootCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(RebootCommand)
