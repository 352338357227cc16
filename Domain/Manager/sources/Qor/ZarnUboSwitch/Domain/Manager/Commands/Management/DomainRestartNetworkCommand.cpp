/*
 * Restarts the network service locally by building a NetworkManagement from the stored settings
 * and calling RestartNetworkService on it. The reply carries no payload, because the command uses
 * the plain CommandReply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainRestartNetworkCommand.h"

#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

DomainRestartNetworkCommand::DomainRestartNetworkCommand(const DomainRestartNetworkCommandParams& params,
                                                         Command::Callback&& callback, NetworkSettings settings)
    : ManagementCommand(params, std::move(callback)),
      m_settings(std::move(settings))
{
}

Command::Status DomainRestartNetworkCommand::Execute() noexcept
{
    // The NetworkManagement object is a temporary, so each Execute starts from the settings alone.
    return RunLocally([this]
                      { return std::string(Name) + "::Execute() -> NetworkManagement::RestartNetworkService()"; },
                      [] { return "NetworkManagement::RestartNetworkService()"; },
                      [this] { NetworkManagement(m_settings).RestartNetworkService(); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
