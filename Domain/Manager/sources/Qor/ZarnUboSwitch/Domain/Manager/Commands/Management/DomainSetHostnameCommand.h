/*
 * Declares a set-hostname command served by the manager: params carry one host name string and the
 * reply is the plain CommandReply.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetHostnameCommandParams : public CommandParams
{
public:
    // Passed through as given; this layer does not check for an empty or malformed name.
    std::string Hostname;
    QOR_COMMAND_FIELDS(Hostname)
};

class DomainSetHostnameCommand : public ManagementCommand<DomainSetHostnameCommandParams>
{
public:
    static constexpr const char* Name = "DomainSetHostnameCommand";

    DomainSetHostnameCommand(const DomainSetHostnameCommandParams& params, Command::Callback&& callback,
                             NetworkSettings settings = {});

    Status Execute() noexcept override;

private:
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
