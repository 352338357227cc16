#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PTPProfile : std::int32_t
{
    IEEE_1588_2008 = 0,
    AES67_2015 = 1,
    SMPTE_2059 = 2,
    INTEROP_DEFAULT_AES_SMPTE = 3,
    INTEROP_AES_SMPTE = 4
};

std::string ToString(PTPProfile value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
