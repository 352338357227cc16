#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class CageType : std::int32_t
{
    SFP = 1,
    QSFP = 2
};

std::string ToString(CageType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
