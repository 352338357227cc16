#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ConfigState : std::int32_t
{
    Unknown = -1,
    Clean = 0,
    Altered = 1,
    __LAST__ = 2
};

std::string ToString(ConfigState value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
