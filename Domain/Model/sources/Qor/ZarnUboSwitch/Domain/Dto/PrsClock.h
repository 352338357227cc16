#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PrsClock : std::int32_t
{
    Unknown = -1,
    _3ms33 = 0,
    _0ms10 = 1,
    __LAST__ = 2
};

std::string ToString(PrsClock value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
