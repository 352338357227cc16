#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class TaskAction : std::int32_t
{
    Cancel = 0,
    Remove = 1
};

std::string ToString(TaskAction value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
