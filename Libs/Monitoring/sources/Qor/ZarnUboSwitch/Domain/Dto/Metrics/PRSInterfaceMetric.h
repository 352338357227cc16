/*
 * Protection-switching metric with a fixed pair of port entries; unlike the LAG metric, no count
 * limits which entries are compared.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/InterfaceMetric.h"

#include <array>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// A protection-switching interface and the two ports of its pair.
struct PRSInterfaceMetric : InterfaceMetric
{
    static constexpr std::size_t MaxPorts = 2;
    std::array<EthernetMetric, MaxPorts> InterfaceEthernetMetrics{};

    bool operator==(const PRSInterfaceMetric& other) const
    {
        // Both port slots are always compared, through std::array equality on each EthernetMetric,
        // after the shared interface fields.
        return InterfaceFields() == other.InterfaceFields() &&
               InterfaceEthernetMetrics == other.InterfaceEthernetMetrics;
    }
    bool operator!=(const PRSInterfaceMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
