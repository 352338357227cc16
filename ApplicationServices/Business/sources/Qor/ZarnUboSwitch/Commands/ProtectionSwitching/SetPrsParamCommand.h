/*
 * Declares SetPrsParamCommand, a BusinessCommand bound to the domain set-prs-param command, which
 * takes a vector of prs names and one PrsParam DTO.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainSetPrsParamCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetPrsParamCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetPrsParamCommand, DefaultCommandResult>
{
public:
    // Both dependencies are shared_ptr by value, so the command shares their ownership.
    SetPrsParamCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // One PrsParam is given for the whole prsList, the same pairing that ForcePrsPathCommand uses
    // with PrsPath.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& prsList,
                                 const Dto::PrsParam& param);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
