#pragma once

#include <vector>

#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskEntity.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// Stored task records to the domain's Task values.
class TaskEntityConverter
{
public:
    static Dto::Task FromEntity(TaskEntity const& entity);
    static std::vector<Dto::Task> FromEntity(std::vector<TaskEntity> const& entities);
    static Dto::TaskStatus FromEntityEnum(TaskStatus const& status);
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
