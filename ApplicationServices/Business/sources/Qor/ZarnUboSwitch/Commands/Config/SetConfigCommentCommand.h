#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSetConfigCommentCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetConfigCommentCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetConfigCommentCommand, DefaultCommandResult>
{
public:
    SetConfigCommentCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                            std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, const Dto::ConfigFile& file);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
