#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthMode : std::int32_t
{
    Unknown = -1,
    KR = 0,
    KR2 = 1,
    KR4 = 2,
    SGMII = 3,
    _1000BASE_X = 4,
    __LAST__ = 5
};

std::string ToString(EthMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
