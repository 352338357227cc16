#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ModuleVersion : std::int32_t
{
    Application = 0,
    API = 1,
    Package = 2,
    __LAST__ = 3
};

std::string ToString(ModuleVersion value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
