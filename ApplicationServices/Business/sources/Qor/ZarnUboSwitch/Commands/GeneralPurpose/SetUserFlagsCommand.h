#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainSetUserFlagsCommand.h"

#include <cstdint>
#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetUserFlagsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetUserFlagsCommand, DefaultCommandResult>
{
public:
    SetUserFlagsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, std::int64_t flags);

    std::int64_t CommandTimeout() const override;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
