#pragma once

#include <memory>

#include "Qor/ZarnUboSwitchTaskManager/TaskContext.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// One step of a task. Run must not throw: failures go into the context.
class ISubTask
{
public:
    virtual ~ISubTask() = default;
    virtual void Run(std::shared_ptr<TaskContext> context) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
