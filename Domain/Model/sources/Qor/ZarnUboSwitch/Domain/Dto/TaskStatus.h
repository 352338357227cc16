#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class TaskStatus : std::int32_t
{
    Unknown = -1,
    Scheduled = 0,
    InProgress = 1,
    Finished = 2,
    Failed = 3,
    Canceled = 4
};

std::string ToString(TaskStatus value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
