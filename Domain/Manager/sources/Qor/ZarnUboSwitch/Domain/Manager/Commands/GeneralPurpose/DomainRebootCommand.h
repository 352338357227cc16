#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRebootCommandParams : public CommandParams
{
};

// Asks the backend to reboot; when the backend cannot be asked (a
// DomainException), reboots the appliance itself. The reply keeps the
// backend's failure; a failing local reboot is added to it.
class DomainRebootCommand
    : public ClientCommand<DomainRebootCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient, DomainRebootCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainRebootCommand";
    static constexpr const char* Operation = "Reboot";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);

    Status Execute() noexcept override;

private:
    void RebootLocally() noexcept;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
