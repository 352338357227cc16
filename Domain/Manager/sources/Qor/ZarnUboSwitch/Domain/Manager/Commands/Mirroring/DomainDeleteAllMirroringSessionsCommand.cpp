/*
 * Builds the trace line from Name and a fixed suffix, for example
 * DomainDeleteAllMirroringSessionsCommand::Execute() -> Mirroring::DeleteAll().
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteAllMirroringSessionsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

std::string DomainDeleteAllMirroringSessionsCommand::TraceText(const ParamsType& params)
{
    return std::string(Name) + "::Execute() -> Mirroring::DeleteAll()";
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
