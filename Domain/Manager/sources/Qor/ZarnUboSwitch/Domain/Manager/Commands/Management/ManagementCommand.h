#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/DomainCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

#include <memory>
#include <utility>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// A management command served by the manager itself: no backend client.
template <typename Params, typename Reply = CommandReply>
class ManagementCommand : public DomainCommand<Params, Reply>
{
public:
    ManagementCommand(const Params& params, Command::Callback&& callback)
        : DomainCommand<Params, Reply>(nullptr, params, std::move(callback))
    {
    }

protected:
    // Traces, runs the call and records success; the call stores its result
    // in the reply only once it has returned, so a failure leaves the initial payload.
    template <typename TraceText, typename Operation, typename Call>
    Command::Status RunLocally(TraceText&& traceText, Operation&& operation, Call&& call) noexcept
    {
        this->RunGuarded(
            traceText, [&] { return std::string(operation()) + " Error: "; },
            [&]
            {
                call();
                this->m_reply.SetOutcome(CommandReply::CodeSuccess, std::string());
            });
        return this->GetStatus();
    }
};

// A management command that works on the task engine it shares with the facade.
template <typename Params, typename Reply = CommandReply>
class TaskManagementCommand : public ManagementCommand<Params, Reply>
{
public:
    TaskManagementCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager, const Params& params,
                          Command::Callback&& callback)
        : ManagementCommand<Params, Reply>(params, std::move(callback)),
          m_taskManager(std::move(taskManager))
    {
    }

protected:
    std::shared_ptr<TaskManager::ITaskManager> m_taskManager;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
