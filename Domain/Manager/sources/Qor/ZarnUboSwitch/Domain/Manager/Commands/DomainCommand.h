#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/CommandParams.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/CommandReply.h"
#include "qor/logging/LogMacros.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Stored when something that is not a standard exception leaves an execution.
constexpr const char UnknownFailureText[] = "Unknown exception";

// How a guarded execution ended.
enum class Failure
{
    None,
    Domain, // a DomainException: status 3, code 4
    Other   // any other exception: status 0, code 3
};

// What every domain command holds besides its base: the client factory, its
// own copy of the parameters and its reply; the abort outcome, Response()
// and the guarded execution with its two handlers.
template <typename Params, typename Reply = CommandReply>
class DomainCommand : public Command
{
public:
    using ParamsType = Params;
    using ReplyType = Reply;

    DomainCommand(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> factory, const Params& params,
                  Callback&& callback)
        : Command(params.Ticket, std::move(callback)),
          m_factory(std::move(factory)),
          m_params(params),
          m_reply(params.Ticket)
    {
    }

    // A copy of the whole reply, once the command is Completed.
    Reply Response() const
    {
        if (GetStatus() != Completed)
        {
            throw Exception::DomainException("No response available yet", Dto::ErrorCode::SystemError);
        }
        return m_reply;
    }

protected:
    void AbortImpl() override { m_reply.SetOutcome(CommandReply::CodeAborted, "Command Aborted"); }

    // Logs the trace at Info, sets Pending and runs the body. A failure is
    // stored in the reply and logged at Error after the error prefix. The
    // command is Completed afterwards, whatever happened: nothing escapes.
    template <typename TraceText, typename ErrorPrefix, typename Body>
    Failure RunGuarded(TraceText&& traceText, ErrorPrefix&& errorPrefix, Body&& body) noexcept
    {
        Failure failure = Failure::None;
        try
        {
            QOR_LOG_INFO(m_logger, traceText());
        }
        catch (...)
        {
            // A trace that cannot be written does not stop the command.
        }
        SetStatus(Pending);
        try
        {
            body();
        }
        catch (const Exception::DomainException& exception)
        {
            failure = StoreFailure(Failure::Domain, CommandReply::CodeDomainFailure, exception.what(), errorPrefix);
        }
        catch (const std::exception& exception)
        {
            failure = StoreFailure(Failure::Other, CommandReply::CodeNoOutcome, exception.what(), errorPrefix);
        }
        catch (...)
        {
            failure = StoreFailure(Failure::Other, CommandReply::CodeNoOutcome, UnknownFailureText, errorPrefix);
        }
        SetStatus(Completed);
        return failure;
    }

    // Writes a failure outcome and its Error line; never throws.
    template <typename ErrorPrefix>
    Failure StoreFailure(Failure failure, std::int32_t code, const char* text, ErrorPrefix& errorPrefix) noexcept
    {
        try
        {
            m_reply.SetOutcome(code, text);
        }
        catch (...)
        {
            m_reply.Status =
                code == CommandReply::CodeNoOutcome ? CommandReply::StatusNone : CommandReply::StatusFailed;
            m_reply.Code = code;
        }
        try
        {
            QOR_LOG_ERROR(m_logger, errorPrefix() << Dto::TextForm::Escape(text));
        }
        catch (...)
        {
        }
        return failure;
    }

    std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> m_factory;
    Params m_params;
    Reply m_reply;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
