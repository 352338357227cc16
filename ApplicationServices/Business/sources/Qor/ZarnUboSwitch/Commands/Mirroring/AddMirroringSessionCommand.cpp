/*
 * Expands the shared command source macro for AddMirroringSessionCommand, which its header
 * declares.
 */
#include "Qor/ZarnUboSwitch/Commands/Mirroring/AddMirroringSessionCommand.h"

QOR_BUSINESS_COMMAND_SOURCE(AddMirroringSessionCommand)
