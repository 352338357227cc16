#pragma once

#include <memory>

#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

class TaskManagerFactory
{
public:
    // An in-memory repository and a management pass every five seconds.
    static std::shared_ptr<ITaskManager> CreateTaskManager();
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
