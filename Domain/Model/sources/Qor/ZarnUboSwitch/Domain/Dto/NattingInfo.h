/*
 * Plain value type for the whole NAT state: the list of NAT instances and the list of flows, tied
 * by Tie in that order.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"

#include <string>
#include <tuple>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The whole NAT state.
class NattingInfo
{
public:
    std::vector<Dto::Nat> Nats;
    std::vector<Dto::NatFlow> Flows;

    std::string ToString() const;

    auto Tie() const { return std::tie(Nats, Flows); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
