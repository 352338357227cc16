#pragma once

#include "Support/FakeBackend.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/CommandReply.h"
#include "qor/logging/ILogger.h"

#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
{

// A named domain command with the logger of the test.
template <typename Cmd>
class Probe : public Cmd
{
public:
    using Cmd::Cmd;
    void UseLogger(std::shared_ptr<qor::logging::ILogger> logger) { this->m_logger = std::move(logger); }
};

// One row of the table over every backend domain command: how to build it,
// what it must send, what its backend call returns, how it logs.
struct CommandCase
{
    std::string name;
    std::string operation; // the client operation it must call
    std::string trace;
    std::string errorPrefix;
    Common::Guid ticket;
    std::any result; // what the fake returns from the call; empty for setters
    std::function<std::shared_ptr<Commands::Command>(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory>,
                                                     std::shared_ptr<qor::logging::ILogger>,
                                                     Commands::Command::Callback)>
        make;
    std::function<bool(const std::any&)> argumentsMatch;
    std::function<Commands::CommandReply(const Commands::Command&)> response; // the command's Response()
    std::function<bool(const Commands::Command&)> holdsResult;                // its value equals `result`
    std::function<bool(const Commands::Command&)> holdsDefault;               // its value is as constructed
    std::function<bool(const Commands::Command&)> responsesEqual;             // two Response() copies equal
};

// Test names and failure messages show the command's class name.
inline void PrintTo(const CommandCase& c, std::ostream* stream)
{
    *stream << c.name;
}

// A command without reply value. `logName` is "<Service>::<Operation>" as the
// log lines carry it; `trace` replaces the usual trace line when given.
template <typename Cmd, typename... A>
CommandCase Case(const std::string& logName, const char* operation, const typename Cmd::ParamsType& params,
                 std::tuple<A...> arguments, const std::string& trace = std::string())
{
    CommandCase c;
    c.name = Cmd::Name;
    c.operation = operation;
    c.trace = trace.empty() ? std::string(Cmd::Name) + "::Execute() -> " + logName + "()" : trace;
    c.errorPrefix = logName + "() Error: ";
    c.ticket = params.Ticket;
    c.make = [params](std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> factory,
                      std::shared_ptr<qor::logging::ILogger> logger, Commands::Command::Callback callback)
    {
        auto command = std::make_shared<Probe<Cmd>>(std::move(factory), params, std::move(callback));
        command->UseLogger(std::move(logger));
        return std::shared_ptr<Commands::Command>(command);
    };
    c.argumentsMatch = [arguments](const std::any& recorded)
    {
        auto* sent = std::any_cast<std::tuple<A...>>(&recorded);
        return sent != nullptr && *sent == arguments;
    };
    c.response = [](const Commands::Command& command) -> Commands::CommandReply
    { return static_cast<const Cmd&>(command).Response(); };
    c.holdsResult = c.holdsDefault = [](const Commands::Command&) { return true; };
    c.responsesEqual = [](const Commands::Command& command)
    {
        auto first = static_cast<const Cmd&>(command).Response();
        auto second = static_cast<const Cmd&>(command).Response();
        return first.Ticket == second.Ticket && first.Status == second.Status && first.Code == second.Code &&
               first.Message == second.Message;
    };
    return c;
}

// A command whose reply carries `field`, filled with what the call returned.
template <typename Cmd, typename V, typename... A>
CommandCase Reader(const std::string& logName, const char* operation, const typename Cmd::ParamsType& params,
                   std::tuple<A...> arguments, V Cmd::ReplyType::*field, V result,
                   const std::string& trace = std::string())
{
    CommandCase c = Case<Cmd>(logName, operation, params, arguments, trace);
    c.result = result;
    c.holdsResult = [field, result](const Commands::Command& command)
    { return static_cast<const Cmd&>(command).Response().*field == result; };
    c.holdsDefault = [field](const Commands::Command& command)
    { return static_cast<const Cmd&>(command).Response().*field == V{}; };
    auto base = c.responsesEqual;
    c.responsesEqual = [base, field](const Commands::Command& command)
    {
        return base(command) &&
               static_cast<const Cmd&>(command).Response().*field == static_cast<const Cmd&>(command).Response().*field;
    };
    return c;
}

template <typename... A>
std::tuple<A...> Args(const A&... arguments)
{
    return std::tuple<A...>(arguments...);
}

// Every backend domain command of the switch features.
std::vector<CommandCase> AllCommandCases();

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
