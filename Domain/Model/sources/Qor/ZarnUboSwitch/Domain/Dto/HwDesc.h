#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// One entry of the hardware description.
class HwDesc
{
public:
    std::int8_t Port = 0;
    std::int8_t NbSubPort = 0;

    std::string ToString() const;

    auto Tie() const { return std::tie(Port, NbSubPort); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
