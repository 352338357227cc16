#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainBoardUpdaterCommand.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class BoardUpdaterCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainBoardUpdaterCommand, DefaultCommandResult>
{
public:
    BoardUpdaterCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, const std::string& updateFilePath);

    std::int64_t CommandTimeout() const override;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
