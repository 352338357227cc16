#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class FlowDirection : std::int32_t
{
    In = 0,
    Out = 1
};

std::string ToString(FlowDirection value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
