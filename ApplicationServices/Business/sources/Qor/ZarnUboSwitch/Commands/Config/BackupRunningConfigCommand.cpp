/*
 * BackupRunningConfigCommand's definitions come entirely from the shared command-source macro.
 */
#include "Qor/ZarnUboSwitch/Commands/Config/BackupRunningConfigCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(BackupRunningConfigCommand)
