/*
 * Defines the row for an Ethernet interface: the shared interface fields plus one port record.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/InterfaceMetric.h"

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// An Ethernet interface and its single port.
struct EthernetInterfaceMetric : InterfaceMetric
{
    EthernetMetric InterfaceEthernetMetric;

    bool operator==(const EthernetInterfaceMetric& other) const
    {
        // Equal only when the four base fields and every port field, counters included, match.
        return InterfaceFields() == other.InterfaceFields() && InterfaceEthernetMetric == other.InterfaceEthernetMetric;
    }
    bool operator!=(const EthernetInterfaceMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
