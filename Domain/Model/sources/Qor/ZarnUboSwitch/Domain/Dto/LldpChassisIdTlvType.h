#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LldpChassisIdTlvType : std::int32_t
{
    AliasChassis = 1,
    AliasInterface = 2,
    AliasPort = 3,
    MacAddress = 4,
    NetworkAddress = 5,
    InterfaceName = 6,
    __LAST__ = 7
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
