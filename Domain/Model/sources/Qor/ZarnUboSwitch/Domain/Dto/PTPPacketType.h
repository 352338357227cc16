#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PTPPacketType : std::int32_t
{
    Unknown = -1,
    Disabled = 0,
    IEEE = 1,
    UDP = 2,
    __LAST__ = 3
};

std::string ToString(PTPPacketType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
