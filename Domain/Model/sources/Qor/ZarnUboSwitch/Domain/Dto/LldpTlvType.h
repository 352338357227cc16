#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LldpTlvType : std::int32_t
{
    EndOfLLDPU = 0,
    ChassisId = 1,
    PortId = 2,
    TimeToLive = 3,
    PortDescription = 4,
    SystemName = 5,
    SystemDescription = 6,
    SystemCapabilities = 7,
    ManagementAddress = 8,
    CustomTlv = 127,
    CustomEEETlv = 128,
    __LAST__ = 129
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
