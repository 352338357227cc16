#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class IfStatus : std::int32_t
{
    Unknown = -1,
    Disabled = 0,
    Enabled = 1,
    __LAST__ = 2
};

std::string ToString(IfStatus value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
