/*
 * LoadFactoryDefaultCommand's definitions come entirely from the shared command-source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Config/LoadFactoryDefaultCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(LoadFactoryDefaultCommand)
