/*
 * Declares ResetPrsCommand, a BusinessCommand bound to the domain reset-prs command, which takes a
 * header and a vector of prs names.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainResetPrsCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ResetPrsCommand : public BusinessCommand<Domain::Manager::Commands::DomainResetPrsCommand, DefaultCommandResult>
{
public:
    ResetPrsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Uses the same prsList parameter as ForcePrsPathCommand and SetPrsParamCommand, but with no
    // path or parameter alongside it.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& prsList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
