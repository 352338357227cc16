#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthFecType : std::int32_t
{
    Unknown = -1,
    Disable = 0,
    FC_FEC = 1,
    RS_FEC = 2,
    __LAST__ = 3
};

std::string ToString(EthFecType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
