#pragma once

#include <cstdint>
#include <string>

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskStatus.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// The stored record of one task; times are whole seconds since the epoch.
class TaskEntity
{
public:
    TaskEntity() = default;
    explicit TaskEntity(Common::Guid const& id)
        : TaskId(id)
    {
    }

    Common::Guid TaskId;
    std::string Name;
    std::int64_t CreationTime = 0;
    std::int64_t CompletedTime = 0;
    TaskStatus Status = TaskStatus::Unknown;
    std::int8_t Progress = 0;
    std::string ErrorMessage;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
