/*
 * Declares a get-IP-address command handled inside the manager: params are empty, the reply holds
 * one Dto::IPAddress, and the network settings chosen at construction are kept for Execute.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetIpAddressCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS()
};

// IpAddress is the only payload field, and it is written only after the lookup returns.
QOR_COMMAND_REPLY(DomainGetIpAddressCommandReply, Dto::IPAddress, IpAddress);

class DomainGetIpAddressCommand
    : public ManagementCommand<DomainGetIpAddressCommandParams, DomainGetIpAddressCommandReply>
{
public:
    static constexpr const char* Name = "DomainGetIpAddressCommand";

    DomainGetIpAddressCommand(const DomainGetIpAddressCommandParams& params, Command::Callback&& callback,
                              NetworkSettings settings = {});

    Status Execute() noexcept override;

private:
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
