#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetConfigCommentCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
};

class DomainSetConfigCommentCommand
    : public ClientCommand<DomainSetConfigCommentCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainSetConfigCommentCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetConfigCommentCommand";
    static constexpr const char* Operation = "SetConfigComment";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
