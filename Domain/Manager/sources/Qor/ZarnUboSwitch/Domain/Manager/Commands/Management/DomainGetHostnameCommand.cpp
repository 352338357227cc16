/*
 * Reads the host name locally through NetworkManagement, using the stored settings, and puts it in
 * the reply. RunLocally receives the trace text, the operation name (which makes the error prefix
 * "NetworkManagement::GetHostname() Error: "), and the work itself.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetHostnameCommand.h"

#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// The base gets no client; the settings are moved into m_settings.
DomainGetHostnameCommand::DomainGetHostnameCommand(const DomainGetHostnameCommandParams& params,
                                                   Command::Callback&& callback, NetworkSettings settings)
    : ManagementCommand(params, std::move(callback)),
      m_settings(std::move(settings))
{
}

Command::Status DomainGetHostnameCommand::Execute() noexcept
{
    return RunLocally([this] { return std::string(Name) + "::Execute() -> NetworkManagement::GetHostname()"; },
                      [] { return "NetworkManagement::GetHostname()"; },
                      [this] { m_reply.Hostname = NetworkManagement::GetHostname(m_settings); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
