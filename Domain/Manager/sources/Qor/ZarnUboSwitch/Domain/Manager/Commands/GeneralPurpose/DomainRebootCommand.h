#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRebootCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

// Asks the backend to reboot; when the backend cannot be asked (a
// DomainException), reboots the appliance itself. The reply keeps the
// backend's failure; a failing local reboot is added to it.
class DomainRebootCommand : public MethodCommand<DomainRebootCommand, DomainRebootCommandParams,
                                                 &Interfaces::IZarnUboSwitchGeneralPurposeClient::Reboot>
{
public:
    using MethodCommand::MethodCommand;

    static constexpr const char* Name = "DomainRebootCommand";
    static constexpr const char* Operation = "Reboot";

    Status Execute() noexcept override;

private:
    void RebootLocally() noexcept;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
