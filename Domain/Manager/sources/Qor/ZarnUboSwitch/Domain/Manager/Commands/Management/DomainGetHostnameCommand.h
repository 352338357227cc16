/*
 * Declares a get-hostname command answered by the manager itself: empty params, a reply with one
 * string, and network settings kept for Execute.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetHostnameCommandParams : public CommandParams
{
public:
    // The field list is empty, so the request carries no Header or other data.
    QOR_COMMAND_FIELDS()
};

QOR_COMMAND_REPLY(DomainGetHostnameCommandReply, std::string, Hostname);

class DomainGetHostnameCommand : public ManagementCommand<DomainGetHostnameCommandParams, DomainGetHostnameCommandReply>
{
public:
    static constexpr const char* Name = "DomainGetHostnameCommand";

    DomainGetHostnameCommand(const DomainGetHostnameCommandParams& params, Command::Callback&& callback,
                             NetworkSettings settings = {});

    Status Execute() noexcept override;

private:
    // Holds a default-constructed NetworkSettings when the constructor's settings argument is
    // omitted.
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
