#pragma once

#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// The result of every operation that returns nothing: a plain domain reply.
class DefaultCommandResult : public ReplyCommandResult<Domain::Manager::Commands::CommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
