/*
 * Builds the flags command's trace line; Flags 5 gives DomainSetUserFlagsCommand::Execute() ->
 * SetUserFlags(5), and a negative value keeps its sign.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainSetUserFlagsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

std::string DomainSetUserFlagsCommand::TraceText(const ParamsType& params)
{
    return std::string(Name) + "::Execute() -> SetUserFlags(" + std::to_string(params.Flags) + ")";
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
