#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LagState : std::int32_t
{
    Unknown = -1,
    NotInitialized = 0,
    Reset = 1,
    WaitEnabled = 2,
    IsEnabled = 3,
    __LAST__ = 4
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
