/*
 * Plain value type for the local LLDP settings, with every field Optional and unset by default.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The local LLDP settings.
class LldpConfig
{
public:
    BaseTypes::Optional<std::string> SystemName;
    BaseTypes::Optional<std::string> SystemDescr;
    BaseTypes::Optional<std::string> ManagementIP;
    BaseTypes::Optional<std::string> ChassisId;
    // TTL is the only numeric setting, a 32-bit integer; the other four, the management IP
    // included, are text.
    BaseTypes::Optional<std::int32_t> TTL;

    std::string ToString() const;

    auto Tie() const { return std::tie(SystemName, SystemDescr, ManagementIP, ChassisId, TTL); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
