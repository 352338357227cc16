#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "Qor/Worker/StoppableWorker.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskRepository.h"
#include "Qor/ZarnUboSwitchTaskManager/RunnableTask.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// Runs each task on its own runner and every `period` seconds drops the
// runners of ended tasks. Lock order: this mutex, then the repository's.
class TaskManager : public Qor::Worker::StoppableWorker, public ITaskManager
{
public:
    // Ended records beyond this number are deleted, oldest first.
    static constexpr std::size_t DEFAULT_ENDED_TASKS_KEPT = 256;

    TaskManager(std::shared_ptr<ITaskRepository>&& repository, std::int32_t period,
                std::size_t endedTasksKept = DEFAULT_ENDED_TASKS_KEPT);
    ~TaskManager() override;

    void Run() override;

    TaskEntity AddTask(std::string const& name, std::shared_ptr<TaskContext> context,
                       std::vector<std::shared_ptr<ISubTask>>& steps) override;
    void StartTask(Common::Guid const& id) override;
    TaskEntity GetTask(Common::Guid const& id) override;
    std::vector<Common::Guid> GetTaskIds() override;
    TaskEntity CancelTask(Common::Guid const& id) override;
    TaskEntity RemoveTask(Common::Guid const& id) override;
    std::uint64_t RegisteredTasks() override;

    // One management pass; the management thread calls it every period.
    void TaskManagement();

    void OnProgress(Common::Guid const& id, std::int8_t progress);
    void OnError(Common::Guid const& id, std::string const& message);
    void OnCancel(Common::Guid const& id);
    void OnCompleted(Common::Guid const& id);

private:
    void ManagementLoop();
    std::shared_ptr<RunnableTask> FindRunner(Common::Guid const& id) const;
    // Both expect the mutex held.
    void StopRunner(Common::Guid const& id, char const* operation);
    void TrimEndedTasks();

    std::mutex m_mutex;
    std::shared_ptr<ITaskRepository> m_repository;
    std::int32_t m_period;
    std::map<Common::Guid, std::shared_ptr<RunnableTask>> m_runners;
    std::unique_ptr<std::thread> m_thread;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    std::size_t m_endedTasksKept;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
