/*
 * Defines ConfigureLagCommand's declared constructor and Execute through the shared source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/LinkAggregation/ConfigureLagCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(ConfigureLagCommand)
