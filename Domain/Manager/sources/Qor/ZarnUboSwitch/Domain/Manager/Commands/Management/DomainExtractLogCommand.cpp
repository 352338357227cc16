/*
 * Runs log extraction inside the manager rather than through a backend client. Execute builds a
 * LogExtractor from the shared task manager, the requested target location and the stored
 * settings, and the task that ExtractLog returns becomes the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainExtractLogCommand.h"

#include "Qor/ZarnUboSwitchManager/LogExtractor.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// The task manager and callback are moved into the base; the settings are moved into m_settings
// for Execute.
DomainExtractLogCommand::DomainExtractLogCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                                                 const DomainExtractLogCommandParams& params,
                                                 Command::Callback&& callback, LogExtractorSettings settings)
    : TaskManagementCommand(std::move(taskManager), params, std::move(callback)),
      m_settings(std::move(settings))
{
}

Command::Status DomainExtractLogCommand::Execute() noexcept
{
    return RunLocally(
        [this]
        { return std::string(Name) + "::Execute() -> LogExtractor(" + Dto::ToString(m_params.TargetLocation) + ")"; },
        [] { return "LogExtractor::ExtractLog()"; },
        [this]
        {
            // The extractor is a temporary, so no extractor state carries over between runs.
            auto task = LogExtractor(m_taskManager, m_params.TargetLocation, m_settings).ExtractLog();
            m_reply.Task = std::move(task);
        });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
