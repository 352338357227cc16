#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainBoardUpdaterCommand.h"

#include <cstdint>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Logs as InstallFirmwareCommand; a board update is given 90 s.
class BoardUpdaterCommand
    : public ForwardCommand<BoardUpdaterCommand, Domain::Manager::Commands::DomainBoardUpdaterCommand,
                            DefaultCommandResult>
{
public:
    using ForwardCommand::ForwardCommand;

    static constexpr const char* Name = "InstallFirmwareCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;

    std::int64_t CommandTimeout() const override { return 90000; }
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
