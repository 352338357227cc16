/*
 * Declares ForcePrsPathCommand, a BusinessCommand bound to the domain force-prs-path command,
 * which takes a vector of prs names and one PrsPath DTO.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainForcePrsPathCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ForcePrsPathCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainForcePrsPathCommand, DefaultCommandResult>
{
public:
    // Both dependencies arrive as shared_ptr by value, so the command shares their ownership.
    ForcePrsPathCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // One path covers the whole prsList; unlike ConfigurePrsCommand, several entries are named at
    // once.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& prsList,
                                 const Dto::PrsPath& path);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
