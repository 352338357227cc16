/*
 * Link-aggregation metric whose equality checks the shared interface fields and the port count,
 * then only as many port entries as that count names, capped at the six array slots.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/InterfaceMetric.h"

#include <algorithm>
#include <array>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// A link-aggregation interface; only its first InterfaceNbEthernetPorts port
// entries count, so equality ignores the others.
struct LAGInterfaceMetric : InterfaceMetric
{
    static constexpr std::size_t MaxPorts = 6;
    uint64_t InterfaceNbEthernetPorts = 0;
    std::array<EthernetMetric, MaxPorts> InterfaceEthernetMetrics{};

    bool operator==(const LAGInterfaceMetric& other) const
    {
        if (InterfaceFields() != other.InterfaceFields() || InterfaceNbEthernetPorts != other.InterfaceNbEthernetPorts)
        {
            return false;
        }
        // Clamping to MaxPorts keeps the compared range inside the array: a count of 9 compares
        // all 6 entries, while a count of 2 compares entries 0 and 1 only.
        const auto used = static_cast<std::ptrdiff_t>(std::min<uint64_t>(InterfaceNbEthernetPorts, MaxPorts));
        return std::equal(InterfaceEthernetMetrics.begin(), InterfaceEthernetMetrics.begin() + used,
                          other.InterfaceEthernetMetrics.begin());
    }
    bool operator!=(const LAGInterfaceMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
