/*
 * Copies stored task records field by field into Dto::Task values, either one at a time or for a
 * whole list in the same order.
 */
#include "Qor/ZarnUboSwitchTaskManager/TaskEntityConverter.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

Dto::Task TaskEntityConverter::FromEntity(TaskEntity const& entity)
{
    Dto::Task task;
    task.TaskId = entity.TaskId;
    task.Name = entity.Name;
    task.CreationTime = entity.CreationTime;
    task.CompletedTime = entity.CompletedTime;
    task.Status = FromEntityEnum(entity.Status);
    task.Progress = entity.Progress;
    // An empty message leaves the Task's error message at its default.
    if (!entity.ErrorMessage.empty())
        task.ErrorMessage = entity.ErrorMessage;
    return task;
}

std::vector<Dto::Task> TaskEntityConverter::FromEntity(std::vector<TaskEntity> const& entities)
{
    std::vector<Dto::Task> tasks;
    tasks.reserve(entities.size());
    for (auto const& entity : entities)
        tasks.push_back(FromEntity(entity));
    return tasks;
}

Dto::TaskStatus TaskEntityConverter::FromEntityEnum(TaskStatus const& status)
{
    auto const value = static_cast<std::int32_t>(status);
    // Numbers 0 to 4 pass through, relying on the two enums sharing numbers; -1 or any other value
    // becomes Unknown. For example, Canceled 4 stays 4, and a stray 9 gives Unknown.
    if (value >= static_cast<std::int32_t>(TaskStatus::Scheduled) &&
        value <= static_cast<std::int32_t>(TaskStatus::Canceled))
    {
        return static_cast<Dto::TaskStatus>(value);
    }
    return Dto::TaskStatus::Unknown;
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
