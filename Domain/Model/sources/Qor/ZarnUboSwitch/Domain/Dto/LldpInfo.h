#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The TLVs received on one interface, keyed by their type number as received.
class LldpInfo
{
public:
    std::string IfName;
    std::map<std::int8_t, std::string> Tlv;

    std::string ToString() const;

    auto Tie() const { return std::tie(IfName, Tlv); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
