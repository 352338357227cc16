/*
 * Falls back to a local reboot only when ExecuteCall reports Failure::Domain; any other result
 * returns the status as the backend call left it. The local path reports through the reply and the
 * log and lets nothing escape, since Execute is noexcept.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainRebootCommand.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

Command::Status DomainRebootCommand::Execute() noexcept
{
    if (ExecuteCall() == Failure::Domain)
    {
        RebootLocally();
    }
    return GetStatus();
}

void DomainRebootCommand::RebootLocally() noexcept
{
    // The reply keeps the backend's failure and adds the local one to it.
    auto fail = [this](const char* text) noexcept
    {
        try
        {
            m_reply.SetOutcome(CommandReply::CodeDomainFailure, m_reply.Message + "; local reboot failed: " + text);
        }
        catch (...)
        {
        }
        // The two steps sit in separate try blocks, so a throw while building the reply text still
        // lets the log line be written.
        try
        {
            QOR_LOG_ERROR(m_logger, ErrorPrefix() << "local reboot failed: " << text);
        }
        catch (...)
        {
        }
    };
    try
    {
        std::shared_ptr<ILocalReboot> reboot = ApplianceServices::LocalReboot();
        if (!reboot)
        {
            // Thrown so that a missing service takes the same catch and reply path as a failing
            // Reboot.
            throw Exception::DomainException("no local reboot available", Dto::ErrorCode::SystemError);
        }
        reboot->Reboot();
    }
    catch (const std::exception& exception)
    {
        fail(exception.what());
    }
    catch (...)
    {
        fail(UnknownFailureText);
    }
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
