/*
 * Declares a command built on LocalForwardCommand. It passes itself as the first template
 * argument, along with the domain restart-network command and DefaultCommandResult, and inherits
 * every base constructor unchanged.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Commands/Management/LocalForwardCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainRestartNetworkCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class RestartNetworkCommand
    : public LocalForwardCommand<RestartNetworkCommand, Domain::Manager::Commands::DomainRestartNetworkCommand,
                                 DefaultCommandResult>
{
public:
    using LocalForwardCommand::LocalForwardCommand;

    // Because it is constexpr static, this name is implicitly inline and needs no definition in a
    // source file.
    static constexpr const char* Name = "RestartNetworkCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
