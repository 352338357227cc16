#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LldpPortIdTlvType : std::int32_t
{
    AliasInterface = 1,
    AliasPhysicalPort = 2,
    MacAddress = 3,
    NetworkAddress = 4,
    InterfaceName = 5,
    __LAST__ = 6
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
