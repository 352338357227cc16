#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthSpeed : std::int32_t
{
    Unknown = -1,
    S1G = 0,
    S10G = 1,
    S12_5G = 2,
    S20G = 3,
    S25G = 4,
    S40G = 5,
    S50G = 6,
    S100G = 7,
    __LAST__ = 8
};

std::string ToString(EthSpeed value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
