/*
 * Declares the command backed by DomainDumpCurrentConfigToLogCommand whose Execute takes only a
 * request header and returns DefaultCommandResult; its bodies are written out in the matching
 * source file.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigToLogCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DumpCurrentConfigToLogCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDumpCurrentConfigToLogCommand, DefaultCommandResult>
{
public:
    DumpCurrentConfigToLogCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                  std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Only the header reaches the parameters; the lambda in the source file sets nothing else.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
