#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class IfType : std::int32_t
{
    Unknown = -1,
    Ethernet = 0,
    BasicPrs = 1,
    BasicLag = 2,
    Virtual = 3,
    __LAST__ = 4
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
