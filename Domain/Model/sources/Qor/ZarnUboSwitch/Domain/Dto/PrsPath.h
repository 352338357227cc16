#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PrsPath : std::int32_t
{
    Unknown = 0,
    Primary = 1,
    Secondary = 2,
    __LAST__ = 3
};

std::string ToString(PrsPath value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
