#pragma once

#include "Qor/ZarnUboSwitch/Commands/Error.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/CommandReply.h"

#include <string>
#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// What a business command hands back: its ticket text and an error. The facade
// accepts a result only when CurrentStatus() is ResultSucceeded.
class CommandResult
{
public:
    // What CurrentStatus() gives.
    enum : int
    {
        ResultNone = 0,
        ResultSucceeded = 2,
        ResultFailed = 4
    };

    CommandResult(const std::string& commandId, const Commands::Error& error)
        : CommandId(commandId),
          Error(error)
    {
    }
    virtual ~CommandResult() = default;

    virtual int CurrentStatus() const = 0;
    virtual std::string AggregateError() const = 0;

    std::string CommandId;
    Commands::Error Error;

protected:
    // 4 for any error; otherwise reply status 0 and 1 give 0, 2 gives 2, the rest 4.
    static int StatusOf(const Commands::Error& error, const Domain::Manager::Commands::CommandReply& reply);
    // The reply's message, a newline when it is not empty, then the error's message.
    static std::string AggregateOf(const Commands::Error& error, const Domain::Manager::Commands::CommandReply& reply);
};

// A result holding the whole domain reply of its operation; every result class
// is this template over its reply type.
template <typename ReplyType>
class ReplyCommandResult : public CommandResult
{
public:
    // A failed call: the default reply, whose ticket is read back from the id.
    ReplyCommandResult(const std::string& commandId, const Commands::Error& error)
        : CommandResult(commandId, error),
          Reply(DefaultReply(commandId))
    {
    }
    // A completed call: no error, the domain reply moved in.
    ReplyCommandResult(const std::string& commandId, ReplyType&& reply)
        : CommandResult(commandId, Commands::Error()),
          Reply(std::move(reply))
    {
    }

    int CurrentStatus() const override { return StatusOf(Error, Reply); }
    std::string AggregateError() const override { return AggregateOf(Error, Reply); }

    ReplyType Reply;

private:
    static ReplyType DefaultReply(const std::string& commandId)
    {
        ReplyType reply;
        reply.Ticket = Domain::Common::Guid::FromString(commandId);
        return reply;
    }
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
