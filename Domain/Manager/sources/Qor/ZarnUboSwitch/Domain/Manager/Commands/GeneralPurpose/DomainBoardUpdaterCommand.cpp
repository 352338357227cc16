/*
 * Updates the switch board from UpdateFilePath through a board updater made by
 * ApplianceServices::BoardUpdaterFactory, and lets only one such command in the process hold the
 * update place at a time. A file-scope flag guarded by a mutex is that place; each command tries
 * to take it when constructed and keeps the result in m_holdsPlace. Execute fails with a
 * SystemError DomainException when the place was not won. GiveUpPlace returns a won place once:
 * after Execute, on abort or at destruction, whichever comes first.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainBoardUpdaterCommand.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"

#include <mutex>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

namespace
{

// The one place of a board update that is queued or running.
std::mutex placeMutex;
// Shared by every command in the process; only TakePlace and FreePlace touch it, each under
// placeMutex.
bool placeTaken = false;

// The check and the set happen under one lock, so of two commands built at the same moment only
// one gets true.
bool TakePlace()
{
    std::lock_guard<std::mutex> lock(placeMutex);
    if (placeTaken)
    {
        return false;
    }
    placeTaken = true;
    return true;
}

void FreePlace()
{
    std::lock_guard<std::mutex> lock(placeMutex);
    placeTaken = false;
}

} // namespace

DomainBoardUpdaterCommand::DomainBoardUpdaterCommand(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> factory,
                                                     const DomainBoardUpdaterCommandParams& params, Callback&& callback)
    : DomainCommand(std::move(factory), params, std::move(callback)),
      m_holdsPlace(TakePlace())
{
}

DomainBoardUpdaterCommand::~DomainBoardUpdaterCommand()
{
    GiveUpPlace();
}

Command::Status DomainBoardUpdaterCommand::Execute() noexcept
{
    RunGuarded([this] { return TraceText(m_params); }, [] { return ErrorPrefix(); },
               [this]
               {
                   // The place is only tried at construction, so a command that lost it fails here
                   // even if the place has been freed by the time it runs.
                   if (!m_holdsPlace)
                   {
                       throw Exception::DomainException(
                           "Impossible to update the switch, another update is already queued or running.",
                           Dto::ErrorCode::SystemError);
                   }
                   std::shared_ptr<IBoardUpdaterFactory> updaters = ApplianceServices::BoardUpdaterFactory();
                   if (!updaters)
                   {
                       throw Exception::DomainException("Impossible to update the switch, no board updater available.",
                                                        Dto::ErrorCode::SystemError);
                   }
                   {
                       // Scoped so the updater is destroyed before the reply is marked successful.
                       std::unique_ptr<IBoardUpdater> updater =
                           updaters->Create(m_factory, m_params.Header, m_params.UpdateFilePath);
                       if (!updater)
                       {
                           throw Exception::DomainException(
                               "Impossible to update the switch, no board updater available.",
                               Dto::ErrorCode::SystemError);
                       }
                       updater->Update();
                   }
                   m_reply.SetOutcome(CommandReply::CodeSuccess, std::string());
               });
    // Reached whenever RunGuarded returns, so a failed update frees the place as well as a
    // successful one.
    GiveUpPlace();
    return GetStatus();
}

void DomainBoardUpdaterCommand::AbortImpl()
{
    DomainCommand::AbortImpl();
    GiveUpPlace();
}

void DomainBoardUpdaterCommand::GiveUpPlace() noexcept
{
    // Clearing m_holdsPlace first makes repeated calls harmless, and a command that never won the
    // place never frees the one another command holds.
    if (m_holdsPlace)
    {
        m_holdsPlace = false;
        FreePlace();
    }
}

std::string DomainBoardUpdaterCommand::TraceText(const DomainBoardUpdaterCommandParams& params)
{
    return std::string(Name) + "::Execute() -> BoardUpdaterFactory(" + params.UpdateFilePath + ")";
}

std::string DomainBoardUpdaterCommand::ErrorPrefix()
{
    return std::string(Name) + "::Execute() Error: ";
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
