/*
 * Holds one VLAN's 16-bit id, its properties and its list of interface names, plus a ToString for
 * logs and a Tie over the three fields.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The description of one VLAN.
class VlanDesc
{
public:
    std::int16_t VlanId = 0;
    Dto::VlanProp VlanProperties;
    std::vector<std::string> IfList;

    std::string ToString() const;

    auto Tie() const { return std::tie(VlanId, VlanProperties, IfList); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
