/*
 * PTP configuration record compared field by field through the tuple that Fields() builds.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// One PTP configuration.
struct PTPMetric
{
    int8_t Domain = 0;
    // Starting at -1 means a default entry differs from one whose packet type or clock mode reads
    // 0.
    int32_t PacketType = -1;
    int32_t ClockMode = -1;
    std::string Interfaces; // interface names separated by one blank

    auto Fields() const { return std::tie(Domain, PacketType, ClockMode, Interfaces); }
    bool operator==(const PTPMetric& other) const { return Fields() == other.Fields(); }
    bool operator!=(const PTPMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
