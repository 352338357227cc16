/*
 * Applies the requested IP address locally through a temporary NetworkManagement built from the
 * stored settings, and records success only when SetIpAddress returns.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetIpAddressCommand.h"

#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// The settings are moved into the member; the base gets no client.
DomainSetIpAddressCommand::DomainSetIpAddressCommand(const DomainSetIpAddressCommandParams& params,
                                                     Command::Callback&& callback, NetworkSettings settings)
    : ManagementCommand(params, std::move(callback)),
      m_settings(std::move(settings))
{
}

Command::Status DomainSetIpAddressCommand::Execute() noexcept
{
    return RunLocally(
        [this] {
            // The address is rendered with IPAddress::ToString, so the trace shows the exact value
            // requested.
            return std::string(Name) + "::Execute() -> NetworkManagement::SetIpAddress(" +
                   m_params.IpAddress.ToString() + ")";
        },
        [] { return "NetworkManagement::SetIpAddress()"; },
        [this] { NetworkManagement(m_settings).SetIpAddress(m_params.IpAddress); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
