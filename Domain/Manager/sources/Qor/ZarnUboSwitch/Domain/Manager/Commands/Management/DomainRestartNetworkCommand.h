/*
 * Declares a restart-network command run inside the manager, with empty params, the default
 * CommandReply, and network settings kept for Execute.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRestartNetworkCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS()
};

// Only the params type is given, so Reply defaults to CommandReply and carries just the outcome.
class DomainRestartNetworkCommand : public ManagementCommand<DomainRestartNetworkCommandParams>
{
public:
    static constexpr const char* Name = "DomainRestartNetworkCommand";

    DomainRestartNetworkCommand(const DomainRestartNetworkCommandParams& params, Command::Callback&& callback,
                                NetworkSettings settings = {});

    Status Execute() noexcept override;

private:
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
