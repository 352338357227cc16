/*
 * Defines the per-port record. Its counters are generated from the shared X-macro list, so the
 * declaration and the comparison follow the same order.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetCounters.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// One physical Ethernet port.
struct EthernetMetric
{
    std::string Name;
    int32_t Mode = -1;
    int32_t Speed = -1;
    int32_t State = -1; // 1 link up, 0 any other known state, -1 unknown
// Each counter starts at 0, whereas Mode, Speed and State start at -1.
#define QOR_DECLARE_COUNTER(name) int64_t name = 0;
    QOR_ETHERNET_METRIC_COUNTERS(QOR_DECLARE_COUNTER)
#undef QOR_DECLARE_COUNTER
    int64_t TxSpeed = 0;
    int64_t RxSpeed = 0;

    auto Fields() const
    {
#define QOR_TIE_COUNTER(name) , name
        // Each expansion yields a leading comma, so the counters fall between State and TxSpeed in
        // the tuple.
        return std::tie(Name, Mode, Speed, State QOR_ETHERNET_METRIC_COUNTERS(QOR_TIE_COUNTER), TxSpeed, RxSpeed);
#undef QOR_TIE_COUNTER
    }
    bool operator==(const EthernetMetric& other) const
    {
        return Fields() == other.Fields();
    }
    bool operator!=(const EthernetMetric& other) const
    {
        return !(*this == other);
    }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
