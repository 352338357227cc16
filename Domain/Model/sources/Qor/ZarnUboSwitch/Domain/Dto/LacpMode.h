#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LacpMode : std::int32_t
{
    Unknown = -1,
    Disable = 0,
    Active = 1,
    Passive = 2,
    __LAST__ = 3
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
