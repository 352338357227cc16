/*
 * Plain value type for one multicast route: its source, destination and VLAN key, the list of
 * interface names and an optional description.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"

#include <string>
#include <tuple>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// A multicast route.
class McRoute
{
public:
    Dto::McRouteKey Key;
    std::vector<std::string> IfList;
    BaseTypes::Optional<std::string> Description;

    std::string ToString() const;

    auto Tie() const { return std::tie(Key, IfList, Description); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
