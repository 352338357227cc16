/*
 * Builds the version command's trace line; it produces DomainGetVersionCommand::Execute(<module
 * text>) -> GeneralPurpose::GetVersion(), where the module text comes from Dto::ToString of Mod.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetVersionCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

std::string DomainGetVersionCommand::TraceText(const ParamsType& params)
{
    return std::string(Name) + "::Execute(" + Dto::ToString(params.Mod) + ") -> GeneralPurpose::GetVersion()";
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
