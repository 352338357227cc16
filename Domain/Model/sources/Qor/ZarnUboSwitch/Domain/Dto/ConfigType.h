#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ConfigType : std::int32_t
{
    Unknown = -1,
    All = 0,
    Default = 1,
    Release = 2,
    Debug = 3,
    __LAST__ = 4
};

std::string ToString(ConfigType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
