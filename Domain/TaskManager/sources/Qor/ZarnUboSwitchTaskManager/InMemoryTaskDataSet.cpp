/*
 * Keeps task records in memory in a container keyed by Guid, with one mutex guarding every
 * operation. Create makes a Scheduled record with a fresh id and a creation time in whole seconds.
 * Update and the Set* calls all go through Modify, which takes the lock, finds the record and
 * applies a lambda to it in place. Get, Modify and Delete report a missing id by logging and
 * returning false rather than throwing, and Create throws DomainException only when the generated
 * id already exists.
 */
#include "Qor/ZarnUboSwitchTaskManager/InMemoryTaskDataSet.h"

#include <chrono>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

using Common::Guid;

namespace
{

// Seconds since the system clock's epoch, truncated by integer division: 3999999999 ns gives 3.
// The system clock can be adjusted, so a later time is not guaranteed to be larger.
std::int64_t Now()
{
    auto const nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    return nanoseconds.count() / 1000000000;
}

// Shared error text for Get, Modify and Delete, so every miss reads the same way in the log.
std::string NotFound(Guid const& id)
{
    return "Task with Id (" + id.ToString() + ") is not found";
}

} // namespace

// The named logger is fetched once here and reused by every method.
InMemoryTaskDataSet::InMemoryTaskDataSet()
    : m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("InMemoryTaskDataSet"))
{
}

// The lock is held from id generation to insert, so the collision check and emplace cannot
// interleave with another Create.
TaskEntity InMemoryTaskDataSet::Create(std::string const& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Guid const id = Guid::Generate();
    // A colliding id throws instead of reusing the stored record.
    if (m_tasks.count(id) != 0)
    {
        throw Exception::DomainException("Fail to create the Task with Id " + id.ToString());
    }
    // The caller gets a separate copy of the entity, so later Set* calls change only the stored
    // record and not this returned value.
    TaskEntity entity(id);
    entity.Name = name;
    entity.CreationTime = Now();
    entity.Status = TaskStatus::Scheduled;
    m_tasks.emplace(id, entity);
    QOR_LOG_INFO(m_logger, "InMemoryTaskDataSet::Create() - The task with the id ("
                               << id.ToString() << ") has been created successfully");
    return entity;
}

// Only entity.TaskId is read from the argument.
bool InMemoryTaskDataSet::Get(TaskEntity& entity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto const found = m_tasks.find(entity.TaskId);
    if (found == m_tasks.end())
    {
        // On a miss only ErrorMessage is overwritten and the caller's other fields stay as they
        // were.
        entity.ErrorMessage = NotFound(entity.TaskId);
        QOR_LOG_ERROR(m_logger, "InMemoryTaskDataSet::Get() - " << entity.ErrorMessage);
        return false;
    }
    // On a hit every field, ErrorMessage included, is replaced by the stored copy.
    entity = found->second;
    QOR_LOG_INFO(m_logger, "InMemoryTaskDataSet::Get() - The task with the id (" << entity.TaskId.ToString()
                                                                                 << ") has been found");
    return true;
}

// Ids come back in the container's iteration order, and the vector is empty when no task exists.
std::vector<Guid> InMemoryTaskDataSet::GetAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Guid> ids;
    ids.reserve(m_tasks.size());
    for (auto const& task : m_tasks)
        ids.push_back(task.first);
    QOR_LOG_INFO(m_logger, "InMemoryTaskDataSet::GetAll() - There is (" << ids.size() << ") entities found");
    return ids;
}

// Uses no reserve because the number of ended tasks is not known ahead.
std::vector<Guid> InMemoryTaskDataSet::GetCompleted()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Guid> ids;
    for (auto const& task : m_tasks)
    {
        // IsEnded alone decides which statuses count.
        if (IsEnded(task.second.Status))
            ids.push_back(task.first);
    }
    return ids;
}

// change runs while m_mutex is held, so it must not call back into this object, because std::mutex
// is not recursive. Every caller's log line carries the Update() label.
bool InMemoryTaskDataSet::Modify(Guid const& id, std::function<void(TaskEntity&)> const& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto const found = m_tasks.find(id);
    if (found == m_tasks.end())
    {
        QOR_LOG_ERROR(m_logger, "InMemoryTaskDataSet::Update() - " << NotFound(id));
        return false;
    }
    change(found->second);
    QOR_LOG_INFO(m_logger,
                 "InMemoryTaskDataSet::Update() - The task with the id (" << id.ToString() << ") has been updated");
    return true;
}

bool InMemoryTaskDataSet::Update(TaskEntity const& entity)
{
    // Replaces the whole stored record with the caller's entity, so fields the caller left stale
    // overwrite newer stored values.
    return Modify(entity.TaskId, [&](TaskEntity& stored) { stored = entity; });
}

bool InMemoryTaskDataSet::SetProgress(Guid const& id, std::int8_t progress)
{
    return Modify(id,
                  [&](TaskEntity& stored)
                  {
                      // progress is a std::int8_t and is stored unchecked, so any value from -128
                      // to 127 is kept as given.
                      stored.Progress = progress;
                      // The current status is not checked, so calling this on a Finished, Failed
                      // or Canceled task turns it back to InProgress.
                      stored.Status = TaskStatus::InProgress;
                  });
}

bool InMemoryTaskDataSet::SetCompleted(Guid const& id)
{
    return Modify(id,
                  [](TaskEntity& stored)
                  {
                      stored.Status = TaskStatus::Finished;
                      // Progress is forced to 100 whatever it was before.
                      stored.Progress = 100;
                      stored.CompletedTime = Now();
                  });
}

bool InMemoryTaskDataSet::SetError(Guid const& id, std::string const& message)
{
    return Modify(id,
                  [&](TaskEntity& stored)
                  {
                      // Progress is left where the task stopped, so a failed task keeps its last
                      // value.
                      stored.Status = TaskStatus::Failed;
                      stored.CompletedTime = Now();
                      stored.ErrorMessage = message;
                  });
}

bool InMemoryTaskDataSet::SetCancel(Guid const& id)
{
    return Modify(id,
                  [](TaskEntity& stored)
                  {
                      stored.Status = TaskStatus::Canceled;
                      stored.CompletedTime = Now();
                      // This fixed text overwrites any earlier error message.
                      stored.ErrorMessage = "Task has been canceled";
                  });
}

bool InMemoryTaskDataSet::Delete(Guid const& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // erase returns how many records it removed, so 0 means the id was absent.
    if (m_tasks.erase(id) == 0)
    {
        QOR_LOG_ERROR(m_logger, "InMemoryTaskDataSet::Delete() - " << NotFound(id));
        return false;
    }
    QOR_LOG_INFO(m_logger,
                 "InMemoryTaskDataSet::Delete() - The task with the id (" << id.ToString() << ") has been deleted");
    return true;
}

void InMemoryTaskDataSet::DeleteAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The size is read before clear so the log can report how many records were removed; an empty
    // store logs 0 and still succeeds.
    auto const count = m_tasks.size();
    m_tasks.clear();
    QOR_LOG_INFO(m_logger, "InMemoryTaskDataSet::DeleteAll() - All tasks (" << count << ") has been deleted");
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
