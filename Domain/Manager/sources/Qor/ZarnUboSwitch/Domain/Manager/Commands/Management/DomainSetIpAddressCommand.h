/*
 * Declares a set-IP-address command handled inside the manager: params hold one Dto::IPAddress,
 * the reply is the plain CommandReply, and network settings are kept for Execute.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIpAddressCommandParams : public CommandParams
{
public:
    // This is the only request field; there is no Header.
    Dto::IPAddress IpAddress;
    QOR_COMMAND_FIELDS(IpAddress)
};

class DomainSetIpAddressCommand : public ManagementCommand<DomainSetIpAddressCommandParams>
{
public:
    static constexpr const char* Name = "DomainSetIpAddressCommand";

    DomainSetIpAddressCommand(const DomainSetIpAddressCommandParams& params, Command::Callback&& callback,
                              NetworkSettings settings = {});

    Status Execute() noexcept override;

private:
    // Fixed at construction and reused by each Execute.
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
