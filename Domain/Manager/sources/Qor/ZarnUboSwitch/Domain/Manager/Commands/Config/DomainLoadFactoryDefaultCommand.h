#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainLoadFactoryDefaultCommandParams : public CommandParams
{
};

class DomainLoadFactoryDefaultCommand
    : public ClientCommand<DomainLoadFactoryDefaultCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainLoadFactoryDefaultCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainLoadFactoryDefaultCommand";
    static constexpr const char* Operation = "LoadFactoryDefault";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
