/*
 * Holds the settings of one PTP domain as public fields with defaults, plus a ToString for logs
 * and a Tie that exposes every field as one tuple.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPClockMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPPacketType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPProfile.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// One PTP configuration (one PTP domain).
class PTPConfig
{
public:
    // Printed through Of(std::int8_t), so values 0 to 127 show as themselves.
    std::int8_t Domain = 0;
    Dto::PTPPacketType PacketType = Dto::PTPPacketType::Unknown;
    Dto::PTPClockMode ClockMode = Dto::PTPClockMode::Unknown;
    std::vector<std::string> IfList;
    BaseTypes::Optional<Dto::PTPProfile> Profile;
    BaseTypes::Optional<std::vector<std::string>> SlaveIfList;

    std::string ToString() const;

    // std::tie gives const references in declaration order, and tuple comparison goes field by
    // field; a field added to the class but not here is left out of the tuple.
    auto Tie() const { return std::tie(Domain, PacketType, ClockMode, IfList, Profile, SlaveIfList); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
