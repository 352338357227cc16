/*
 * Sets the host name locally through a temporary NetworkManagement built from the stored settings.
 * The trace text embeds the requested name; for Hostname "node1" it reads
 * "DomainSetHostnameCommand::Execute() -> NetworkManagement::SetHostname(node1)".
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetHostnameCommand.h"

#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// No client reaches the base; the settings are moved into m_settings.
DomainSetHostnameCommand::DomainSetHostnameCommand(const DomainSetHostnameCommandParams& params,
                                                   Command::Callback&& callback, NetworkSettings settings)
    : ManagementCommand(params, std::move(callback)),
      m_settings(std::move(settings))
{
}

Command::Status DomainSetHostnameCommand::Execute() noexcept
{
    return RunLocally(
        [this]
        { return std::string(Name) + "::Execute() -> NetworkManagement::SetHostname(" + m_params.Hostname + ")"; },
        [] { return "NetworkManagement::SetHostname()"; },
        [this] { NetworkManagement(m_settings).SetHostname(m_params.Hostname); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
