/*
 * Plain value type for one NAT flow: its direction, both flow sides and an optional status.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/FlowDirection.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/InFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlowStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/OutFlow.h"

#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// One NAT flow.
class NatFlow
{
public:
    // Each member shares its type's name, so the types are written Dto:: qualified; an unqualified
    // name here would refer to the member once it is declared.
    Dto::FlowDirection FlowDirection = Dto::FlowDirection::In;
    Dto::InFlow InFlow;
    Dto::OutFlow OutFlow;
    BaseTypes::Optional<Dto::NatFlowStatus> Status;

    std::string ToString() const;

    auto Tie() const { return std::tie(FlowDirection, InFlow, OutFlow, Status); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
