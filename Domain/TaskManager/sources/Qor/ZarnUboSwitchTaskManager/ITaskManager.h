#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Qor/ZarnUboSwitchTaskManager/ISubTask.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskContext.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskEntity.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// The task engine: every operation is serialised by the engine's own lock.
class ITaskManager
{
public:
    virtual ~ITaskManager() = default;
    // Moves the steps out of the caller's vector; the task is not started.
    virtual TaskEntity AddTask(std::string const& name, std::shared_ptr<TaskContext> context,
                               std::vector<std::shared_ptr<ISubTask>>& steps) = 0;
    virtual void StartTask(Common::Guid const& id) = 0;
    virtual TaskEntity GetTask(Common::Guid const& id) = 0;
    virtual std::vector<Common::Guid> GetTaskIds() = 0;
    virtual TaskEntity CancelTask(Common::Guid const& id) = 0;
    virtual TaskEntity RemoveTask(Common::Guid const& id) = 0;
    virtual std::uint64_t RegisteredTasks() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
