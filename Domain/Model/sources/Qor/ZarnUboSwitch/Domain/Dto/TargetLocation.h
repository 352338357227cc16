#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class TargetLocation : std::int32_t
{
    LocalStorage = 0,
    UsbKey = 1
};

std::string ToString(TargetLocation value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
