#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainListConfigFileCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ListConfigFileCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainListConfigFileCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class ListConfigFileCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainListConfigFileCommand, ListConfigFileCommandResult>
{
public:
    ListConfigFileCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                          std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    ListConfigFileCommandResult Execute(const Dto::Header& header, const Dto::ConfigType& type);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
