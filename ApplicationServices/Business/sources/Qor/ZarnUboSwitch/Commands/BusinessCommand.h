#pragma once

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Commands/Command.h"
#include "Qor/ZarnUboSwitch/Commands/Error.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ICommandProcessor.h"
#include "qor/logging/ILogger.h"
#include "qor/logging/LogMacros.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// The log site of a business command's source file: the skeleton logs through
// it, so that every line carries the command's own file and line.
#define QOR_BUSINESS_COMMAND_LOG_SITE                                                                                  \
    [](const std::shared_ptr<::qor::logging::ILogger>& logger, ::qor::logging::ILogger::Level level, const auto& text) \
    { QOR_LOG(logger, level, text()); }

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// The domain value types that the commands pass through.
namespace Dto = Domain::Dto;

// The execute pattern that every business command follows: build the domain
// command's parameters (ticket, then what the concrete command fills in),
// queue the domain command, wait for it and turn the outcome into a result.
//
// Dependency is what the domain command is built from besides its parameters:
// the backend client factory, the task manager, or void for none.
template <typename DomainCommandT, typename ResultT,
          typename Dependency = Domain::Interfaces::IZarnUboSwitchClientFactory>
class BusinessCommand : public Command
{
public:
    using DomainCommandType = DomainCommandT;
    using ParamsType = typename DomainCommandT::ParamsType;
    using ResultType = ResultT;

protected:
    BusinessCommand(const char* loggerName, std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                    std::shared_ptr<Dependency> dependency = nullptr)
        : m_commandProcessor(std::move(processor)),
          m_dependency(std::move(dependency)),
          m_ticket(Domain::Common::Guid::Generate()),
          m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger(loggerName))
    {
        char text[Domain::Common::Guid::TextLength + 1] = {};
        m_ticket.ToString(text, sizeof text);
        Id = text;
    }

    // Runs the pattern once. `fill` copies the caller's arguments into the
    // parameters; `log` is the concrete command's log site (its LogSite, or
    // QOR_BUSINESS_COMMAND_LOG_SITE written in its own file).
    // A standard exception becomes the "Operation failed" result; any other
    // exception leaves, after the command has unregistered itself if its
    // domain command never reached the processor.
    template <typename LogSite, typename Fill>
    ResultT Run(LogSite&& log, Fill&& fill)
    {
        using qor::logging::ILogger;
        std::shared_ptr<DomainCommandT> domainCommand;
        bool handedOver = false;
        try
        {
            ParamsType params;
            params.Ticket = m_ticket;
            fill(params);
            domainCommand = CreateDomainCommand(params, [this] { OnCommandCompleted(); });
            log(m_logger, ILogger::Info,
                [this]
                { return std::string("Add: ") + DomainCommandT::Name + " to CommandProcessor with Ticket " + Id; });
            try
            {
                m_commandProcessor->AddCommand(domainCommand);
            }
            catch (...)
            {
                // A processor that throws has not queued the command unless it
                // moved it on from NotStarted; then its completion will come.
                handedOver = domainCommand->GetStatus() != Domain::Manager::Commands::Command::NotStarted;
                throw;
            }
            handedOver = true;
            if (!WaitForCompletion())
            {
                // Not started yet: the processor aborts it when it gets there.
                domainCommand->Abandon();
                log(m_logger, ILogger::Error,
                    [this] { return std::string("Timed-out on ") + DomainCommandT::Name + " with Ticket " + Id; });
                return ResultT(Id, Error::TimeOutError());
            }
            return ResultT(Id, domainCommand->Response());
        }
        catch (const std::exception& exception)
        {
            if (!handedOver)
            {
                Unregister();
            }
            try
            {
                log(m_logger, ILogger::Error,
                    [&] {
                        return std::string("Exception on ") + DomainCommandT::Name + " with Ticket " + Id + " (" +
                               exception.what() + ")";
                    });
            }
            catch (...)
            {
                // The failure result matters more than its log line.
            }
            return ResultT(Id, Error::OperationFailedError());
        }
        catch (...)
        {
            if (!handedOver)
            {
                Unregister();
            }
            throw;
        }
    }

    // Makes the domain command; a test may wrap it to see the parameters.
    virtual std::shared_ptr<DomainCommandT> CreateDomainCommand(const ParamsType& params,
                                                                Domain::Manager::Commands::Command::Callback&& callback)
    {
        if constexpr (std::is_void_v<Dependency>)
        {
            return std::make_shared<DomainCommandT>(params, std::move(callback));
        }
        else
        {
            return std::make_shared<DomainCommandT>(m_dependency, params, std::move(callback));
        }
    }

    std::shared_ptr<Domain::Manager::ICommandProcessor> m_commandProcessor;
    std::shared_ptr<Dependency> m_dependency;
    Domain::Common::Guid m_ticket;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

// A business command that only hands its arguments, in the order of the
// domain parameters' Fields() (header first), to its domain command. Derived
// supplies Name, its logger name, Timeout, its time-out in ms (0 for the
// default), and LogSite, defined in its own source file by
// QOR_BUSINESS_COMMAND_SOURCE. Without a dependency it takes the processor
// only, so that no pointer of another kind can be passed for one.
template <typename Derived, typename DomainCommandT, typename ResultT,
          typename Dependency = Domain::Interfaces::IZarnUboSwitchClientFactory,
          typename Fields = decltype(std::declval<typename DomainCommandT::ParamsType&>().Fields())>
class ForwardCommand;

template <typename Derived, typename DomainCommandT, typename ResultT, typename Dependency, typename... Field>
class ForwardCommand<Derived, DomainCommandT, ResultT, Dependency, std::tuple<Field&...>>
    : public BusinessCommand<DomainCommandT, ResultT, Dependency>
{
    using Base = BusinessCommand<DomainCommandT, ResultT, Dependency>;

public:
    template <typename D = Dependency, std::enable_if_t<!std::is_void_v<D>, int> = 0>
    ForwardCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                   std::shared_ptr<Dependency> dependency = nullptr)
        : Base(Derived::Name, std::move(processor), std::move(dependency))
    {
    }

    template <typename D = Dependency, std::enable_if_t<std::is_void_v<D>, int> = 0>
    ForwardCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
        : Base(Derived::Name, std::move(processor))
    {
    }

    std::int64_t CommandTimeout() const override
    {
        return Derived::Timeout > 0 ? Derived::Timeout : Base::CommandTimeout();
    }

    ResultT Execute(const Field&... arguments)
    {
        return this->Run(&Derived::LogSite,
                         [&](typename Base::ParamsType& params) { params.Fields() = std::tie(arguments...); });
    }
};

// The log site of a forwarding command, written in its header.
#define QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION                                                                      \
    static void LogSite(const std::shared_ptr<::qor::logging::ILogger>& logger, ::qor::logging::ILogger::Level level,  \
                        const std::function<std::string()>& text)

// The one line of a forwarding command's source file: its log site, so that
// its lines carry that file.
#define QOR_BUSINESS_COMMAND_SOURCE(CommandName)                                                                       \
    void ::Qor::ZarnUboSwitch::ApplicationServices::Business::Commands::CommandName::LogSite(                          \
        const std::shared_ptr<::qor::logging::ILogger>& logger, ::qor::logging::ILogger::Level level,                  \
        const std::function<std::string()>& text)                                                                      \
    {                                                                                                                  \
        QOR_LOG(logger, level, text());                                                                                \
    }

// The result of <Op>Command: the whole reply of Domain<Op>Command.
#define QOR_BUSINESS_RESULT(Op)                                                                                        \
    class Op##CommandResult : public ReplyCommandResult<Domain::Manager::Commands::Domain##Op##CommandReply>           \
    {                                                                                                                  \
    public:                                                                                                            \
        using ReplyCommandResult::ReplyCommandResult;                                                                  \
    }

// class <Op>Command, forwarding to Domain<Op>Command and returning ResultT:
// its domain command is built from Dependency (the client factory, the task
// manager, or void for none), it logs under LoggerName and waits TimeoutMs
// (0 for the default).
#define QOR_BUSINESS_COMMAND_OF(Op, ResultT, Dependency, LoggerName, TimeoutMs)                                        \
    class Op##Command                                                                                                  \
        : public ForwardCommand<Op##Command, Domain::Manager::Commands::Domain##Op##Command, ResultT, Dependency>      \
    {                                                                                                                  \
    public:                                                                                                            \
        using ForwardCommand::ForwardCommand;                                                                          \
                                                                                                                       \
        static constexpr const char* Name = LoggerName;                                                                \
        static constexpr std::int64_t Timeout = TimeoutMs;                                                             \
        QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;                                                                     \
    }

// The usual row: built from the client factory, logged as <Op>Command, the
// default time-out.
#define QOR_BUSINESS_COMMAND(Op, ResultT)                                                                              \
    QOR_BUSINESS_COMMAND_OF(Op, ResultT, Domain::Interfaces::IZarnUboSwitchClientFactory, #Op "Command", 0)

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
