/*
 * Declares the factory that hands out task repositories behind their interface.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitchTaskManager/ITaskRepository.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

class TaskRepositoryFactory
{
public:
    static std::shared_ptr<ITaskRepository> CreateTaskRepository();
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
