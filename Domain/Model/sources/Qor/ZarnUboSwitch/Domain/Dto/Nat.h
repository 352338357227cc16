/*
 * Plain value type for one NAT instance: a name, the public interface name and the inner VLAN id,
 * which defaults to 0.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// One NAT instance.
class Nat
{
public:
    std::string Name;
    std::string PublicInterface;
    std::int16_t InnerVlanId = 0;

    std::string ToString() const;

    auto Tie() const { return std::tie(Name, PublicInterface, InnerVlanId); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
