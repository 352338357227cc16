#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ChangeMode : std::int32_t
{
    Immediate = 0,
    Postpone = 1
};

std::string ToString(ChangeMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
