#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// Same numbers as the domain's and the management API's task status.
enum class TaskStatus : std::int32_t
{
    Unknown = -1,
    Scheduled = 0,
    InProgress = 1,
    Finished = 2,
    Failed = 3,
    Canceled = 4,
};

inline bool IsEnded(TaskStatus status)
{
    return status == TaskStatus::Finished || status == TaskStatus::Failed || status == TaskStatus::Canceled;
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
