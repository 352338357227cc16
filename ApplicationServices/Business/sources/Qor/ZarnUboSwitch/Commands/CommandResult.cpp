/*
 * Turns a result's Error and domain reply into the status and text that ReplyCommandResult's
 * overrides report.
 */
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

using Domain::Manager::Commands::CommandReply;

int CommandResult::StatusOf(const Commands::Error& error, const CommandReply& reply)
{
    // Any key or nonzero kind fails whatever the reply holds; the default Error does not.
    if (!error.Key.empty() || error.Kind != 0)
    {
        return ResultFailed;
    }
    switch (reply.Status)
    {
    case CommandReply::StatusNone:
    case CommandReply::StatusPending:
        return ResultNone;
    case CommandReply::StatusSucceeded:
        return ResultSucceeded;
    default:
        return ResultFailed;
    }
}

std::string CommandResult::AggregateOf(const Commands::Error& error, const CommandReply& reply)
{
    std::string text = reply.Message;
    // Messages "a" and "b" give "a", a newline, then "b"; an empty reply message gives just "b".
    if (!text.empty())
    {
        text += '\n';
    }
    return text + error.Message;
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
