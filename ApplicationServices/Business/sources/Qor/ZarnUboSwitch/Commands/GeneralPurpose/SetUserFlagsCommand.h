#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainSetUserFlagsCommand.h"

#include <cstdint>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Setting the user flags is given 90 s.
class SetUserFlagsCommand
    : public ForwardCommand<SetUserFlagsCommand, Domain::Manager::Commands::DomainSetUserFlagsCommand,
                            DefaultCommandResult>
{
public:
    using ForwardCommand::ForwardCommand;

    static constexpr const char* Name = "SetUserFlagsCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;

    std::int64_t CommandTimeout() const override { return 90000; }
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
