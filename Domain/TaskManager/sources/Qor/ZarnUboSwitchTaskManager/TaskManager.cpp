/*
 * Keeps one runner per task id, plus a management thread that, every period, drops the runners of
 * completed records and deletes the oldest ended records beyond the kept count. AddTask only
 * creates the record and the runner, and StartTask runs it by id. Public calls hold m_mutex, but
 * runner callbacks go straight to the repository and never take it, so joining a runner under the
 * lock cannot wait on that mutex.
 */
#include "Qor/ZarnUboSwitchTaskManager/TaskManager.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <tuple>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

using Common::Guid;

namespace
{

constexpr auto SLEEP_SLICE = std::chrono::milliseconds(100);
constexpr int SLICES_PER_SECOND = 10;
// How long cancel and remove wait for a runner's end callback to reach the record before reading
// it again.
constexpr auto SETTLE_TIME = std::chrono::milliseconds(30);

[[noreturn]] void ThrowNotFound(Guid const& id)
{
    throw Exception::DomainException("The Task with Id " + id.ToString() + " is not found");
}

} // namespace

// A period of 0 or less becomes 1 second. The management thread starts here, so the first pass
// comes one period after construction.
TaskManager::TaskManager(std::shared_ptr<ITaskRepository>&& repository, std::int32_t period, std::size_t endedTasksKept)
    : m_repository(std::move(repository)),
      m_period(std::max<std::int32_t>(period, 1)),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("TaskManager")),
      m_endedTasksKept(endedTasksKept)
{
    Run();
}

TaskManager::~TaskManager()
{
    try
    {
        StoppableWorker::Stop();
    }
    catch (std::future_error const&)
    {
        // already stopped
    }
    if (m_thread && m_thread->joinable())
        m_thread->join();
    // Runners end here, while the repository their callbacks use still exists.
    std::map<Guid, std::shared_ptr<RunnableTask>> runners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        runners.swap(m_runners);
    }
    // Each runner's destructor joins its thread; doing this after the lock is released keeps
    // m_mutex free while the steps in progress finish.
    runners.clear();
}

void TaskManager::Run()
{
    if (!m_thread)
        m_thread = std::make_unique<std::thread>([this] { ManagementLoop(); });
}

void TaskManager::ManagementLoop()
{
    // A period of 5 means 50 slices of 100 ms, so passes are about 5 seconds apart plus each
    // pass's own time.
    for (;;)
    {
        // The stop request is seen within a slice of a second.
        for (int slice = 0; slice < m_period * SLICES_PER_SECOND; ++slice)
        {
            if (StopRequested())
                return;
            std::this_thread::sleep_for(SLEEP_SLICE);
        }
        TaskManagement();
    }
}

void TaskManager::TaskManagement()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto const& id : m_repository->GetCompleted())
    {
        if (m_runners.erase(id) != 0)
        {
            QOR_LOG_INFO(m_logger, "TaskManager::TaskManagement() - The task with the id (" << id.ToString()
                                                                                            << ") has been removed");
        }
    }
    TrimEndedTasks();
}

void TaskManager::TrimEndedTasks()
{
    // Runs with m_mutex held, both from the management pass and from AddTask, so the cap also
    // holds between passes.
    auto const ended = m_repository->GetCompleted();
    if (ended.size() <= m_endedTasksKept)
        return;
    // Sorted ascending by completion time, then creation time, then id, so the oldest ended tasks
    // come first. Records that Get no longer finds are left out.
    std::vector<std::tuple<std::int64_t, std::int64_t, Guid>> byAge;
    for (auto const& id : ended)
    {
        TaskEntity entity(id);
        if (m_repository->Get(entity))
            byAge.emplace_back(entity.CompletedTime, entity.CreationTime, id);
    }
    std::sort(byAge.begin(), byAge.end());
    // Deletes all but the last m_endedTasksKept entries: 260 sorted entries with 256 kept delete
    // indices 0 to 3.
    for (std::size_t i = 0; i + m_endedTasksKept < byAge.size(); ++i)
    {
        auto const& id = std::get<2>(byAge[i]);
        m_runners.erase(id);
        m_repository->Delete(id);
    }
}

TaskEntity TaskManager::AddTask(std::string const& name, std::shared_ptr<TaskContext> context,
                                std::vector<std::shared_ptr<ISubTask>>& steps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TaskEntity const entity = m_repository->Create(name);
    // The runner takes the steps out of the caller's vector, leaving it empty, and gets a new
    // owning pointer to the same context. Its callbacks capture this, and the destructor ends
    // every runner in the map.
    auto runner = std::make_shared<RunnableTask>(
        entity.TaskId, std::shared_ptr<TaskContext>(context), steps,
        [this](Guid const& id, std::int8_t progress) { OnProgress(id, progress); },
        [this](Guid const& id, std::string const& message) { OnError(id, message); },
        [this](Guid const& id) { OnCancel(id); }, [this](Guid const& id) { OnCompleted(id); });
    m_runners.emplace(entity.TaskId, std::move(runner));
    QOR_LOG_INFO(m_logger, "TaskManager::AddTask() - The task with the id (" << entity.TaskId.ToString()
                                                                             << ") has been added successfully");
    TrimEndedTasks();
    return entity;
}

std::shared_ptr<RunnableTask> TaskManager::FindRunner(Guid const& id) const
{
    auto const found = m_runners.find(id);
    return found == m_runners.end() ? nullptr : found->second;
}

void TaskManager::StartTask(Guid const& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto const runner = FindRunner(id);
    if (!runner)
        ThrowNotFound(id);
    runner->Run();
    QOR_LOG_INFO(m_logger, "TaskManager::StartTask() - The task with the id (" << id.ToString() << ") is starting");
}

TaskEntity TaskManager::GetTask(Guid const& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TaskEntity entity(id);
    // The Get result is ignored: an unknown id returns the entity as Get left it, which starts
    // from the id and default fields.
    m_repository->Get(entity);
    return entity;
}

std::vector<Guid> TaskManager::GetTaskIds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_repository->GetAll();
}

void TaskManager::StopRunner(Guid const& id, char const* operation)
{
    auto const runner = FindRunner(id);
    if (!runner)
        ThrowNotFound(id);
    runner->Stop();
    QOR_LOG_INFO(m_logger,
                 "TaskManager::" << operation << "() - The task with the id (" << id.ToString() << ") is canceling");
}

TaskEntity TaskManager::CancelTask(Guid const& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TaskEntity entity(id);
    // A missing or already ended record comes back unchanged, and nothing is stopped.
    if (!m_repository->Get(entity) || IsEnded(entity.Status))
        return entity;
    StopRunner(id, "CancelTask");
    // The wait holds m_mutex. A runner sees the stop only between steps, so a step still running
    // afterwards leaves the returned record unchanged.
    std::this_thread::sleep_for(SETTLE_TIME);
    m_repository->Get(entity);
    return entity;
}

TaskEntity TaskManager::RemoveTask(Guid const& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TaskEntity entity(id);
    if (!m_repository->Get(entity))
        return entity;
    if (!IsEnded(entity.Status))
    {
        // Stop sets the runner's finished flag, so the erase below only joins the thread, after
        // its end callback has run.
        StopRunner(id, "RemoveTask");
        // Dropping the runner waits for the step it is running.
        m_runners.erase(id);
        QOR_LOG_INFO(m_logger,
                     "TaskManager::RemoveTask() - The task with the id (" << id.ToString() << ") has been removed");
        std::this_thread::sleep_for(SETTLE_TIME);
    }
    else
    {
        // An ended task's runner would otherwise stay, since no later pass finds its record.
        m_runners.erase(id);
    }
    m_repository->Get(entity);
    m_repository->Delete(id);
    return entity;
}

std::uint64_t TaskManager::RegisteredTasks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts runners, not records: ended tasks still count until a pass drops their runners.
    return m_runners.size();
}

void TaskManager::OnProgress(Guid const& id, std::int8_t progress)
{
    // These four run on runner threads without m_mutex; the in-memory repository locks each call
    // itself.
    m_repository->SetProgress(id, progress);
}

void TaskManager::OnError(Guid const& id, std::string const& message)
{
    m_repository->SetError(id, message);
}

void TaskManager::OnCancel(Guid const& id)
{
    m_repository->SetCancel(id);
}

void TaskManager::OnCompleted(Guid const& id)
{
    m_repository->SetCompleted(id);
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
