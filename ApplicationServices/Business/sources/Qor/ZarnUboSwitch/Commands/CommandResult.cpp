#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

using Domain::Manager::Commands::CommandReply;

int CommandResult::StatusOf(const Commands::Error& error, const CommandReply& reply)
{
    if (!error.Key.empty() || error.Kind != 0)
    {
        return 4;
    }
    switch (reply.Status)
    {
    case 0:
    case 1:
        return 0;
    case 2:
        return 2;
    default:
        return 4;
    }
}

std::string CommandResult::AggregateOf(const Commands::Error& error, const CommandReply& reply)
{
    std::string text = reply.Message;
    if (!text.empty())
    {
        text += '\n';
    }
    return text + error.Message;
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
