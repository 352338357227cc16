#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainListConfigFileCommandParams : public CommandParams
{
public:
    Dto::ConfigType Type{};
};

class DomainListConfigFileCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::ConfigFile> Files;
};

class DomainListConfigFileCommand
    : public ClientCommand<DomainListConfigFileCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainListConfigFileCommandParams, DomainListConfigFileCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainListConfigFileCommand";
    static constexpr const char* Operation = "ListConfigFile";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
