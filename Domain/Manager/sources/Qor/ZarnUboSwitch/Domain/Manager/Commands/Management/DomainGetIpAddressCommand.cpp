/*
 * Reads the manager's IP address through the static NetworkManagement::GetIpAddress, using the
 * stored settings, and writes it to the reply's IpAddress. If the call fails, the error text
 * starts with "NetworkManagement::GetIpAddress() Error: ".
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetIpAddressCommand.h"

#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// No backend client is passed to the base; the settings are moved in for Execute.
DomainGetIpAddressCommand::DomainGetIpAddressCommand(const DomainGetIpAddressCommandParams& params,
                                                     Command::Callback&& callback, NetworkSettings settings)
    : ManagementCommand(params, std::move(callback)),
      m_settings(std::move(settings))
{
}

Command::Status DomainGetIpAddressCommand::Execute() noexcept
{
    return RunLocally([this] { return std::string(Name) + "::Execute() -> NetworkManagement::GetIpAddress()"; },
                      [] { return "NetworkManagement::GetIpAddress()"; },
                      [this] { m_reply.IpAddress = NetworkManagement::GetIpAddress(m_settings); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
