/*
 * Compiles BoardUpdaterCommand's definitions through the shared command source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/BoardUpdaterCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(BoardUpdaterCommand)
