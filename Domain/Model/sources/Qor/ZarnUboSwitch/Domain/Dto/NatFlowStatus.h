#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class NatFlowStatus : std::int32_t
{
    Enabling = 0,
    Enabled = 1,
    Timeout = 2
};

std::string ToString(NatFlowStatus value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
