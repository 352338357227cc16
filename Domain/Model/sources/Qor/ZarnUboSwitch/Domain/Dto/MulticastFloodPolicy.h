#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class MulticastFloodPolicy : std::int32_t
{
    Flood = 0,
    DropUnknown = 1,
    DropAll = 2,
    __LAST__ = 3
};

std::string ToString(MulticastFloodPolicy value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
