#pragma once

#include "Qor/Snmp/MibValue.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetMetric.h"

namespace Qor::Snmp
{

// Mode, speed, state, the 30 counters and the two rates of one port.
inline constexpr std::size_t PortColumnCount = 35;

// Writes the port column block into columns[0] to columns[34].
inline void ConvertPort(const Qor::ZarnUboSwitch::Domain::Dto::Metrics::EthernetMetric& port, MibValue* columns)
{
    // Every port the collector fills has a name; an empty slot has none.
    const bool emptySlot = port.Name.empty();
    std::size_t c = 0;
    columns[c++] = PortModeValue(port.Mode, emptySlot);
    columns[c++] = PortModeValue(port.Speed, emptySlot);
    columns[c++] = IntegerValue(port.State);
#define QOR_SNMP_COUNTER_COLUMN(name) columns[c++] = CounterTextValue(port.name);
    QOR_ETHERNET_METRIC_COUNTERS(QOR_SNMP_COUNTER_COLUMN)
#undef QOR_SNMP_COUNTER_COLUMN
    columns[c++] = IntegerValue(RoundBitsPerSecToMegaBitsPerSec(port.TxSpeed));
    columns[c++] = IntegerValue(RoundBitsPerSecToMegaBitsPerSec(port.RxSpeed));
}

// Default parts of a table's traits.
struct TableTraitsBase
{
    template <typename RowValues>
    static void AdjustInitial(RowValues&)
    {
    }
};

} // namespace Qor::Snmp
