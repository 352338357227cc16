/*
 * Holds a VLAN's optional multicast flood policy, plus a ToString and a Tie over that one field;
 * an unset policy leaves the text at its start.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MulticastFloodPolicy.h"

#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The properties of a VLAN.
class VlanProp
{
public:
    BaseTypes::Optional<Dto::MulticastFloodPolicy> MulticastFloodPolicy;

    std::string ToString() const;

    auto Tie() const { return std::tie(MulticastFloodPolicy); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
