#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PTPClockMode : std::int32_t
{
    Unknown = -1,
    Transparent = 0,
    Boundary = 1,
    Master = 2,
    Slave = 3,
    __LAST__ = 4
};

std::string ToString(PTPClockMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
