#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class MirroringMode : std::int32_t
{
    Rx = 0,
    Tx = 1,
    Both = 2
};

std::string ToString(MirroringMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
