/*
 * Builds the trace line by appending a fixed text to the class Name, for example
 * DomainAddMirroringSessionCommand::Execute() -> Mirroring::Add().
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainAddMirroringSessionCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

std::string DomainAddMirroringSessionCommand::TraceText(const ParamsType& params)
{
    return std::string(Name) + "::Execute() -> Mirroring::Add()";
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
