/*
 * Fixed-size metrics store with one cell per scalar metric and a row of cells per list metric,
 * each cell with its own lock and change time, so the collector and readers touch single entries
 * rather than the whole store.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/ConfigMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetInterfaceMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/LAGInterfaceMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/LLDPInfoMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/LLDPMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/PRSInterfaceMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/PTPMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/MonitoringValueThreadSafe.h"

#include <array>
#include <cstddef>

namespace Qor::ZarnUboSwitch::Domain::Monitoring
{

// Row capacities; an entry beyond a row's capacity has no cell, so readers must clamp each count
// to these bounds.
inline constexpr std::size_t MaxEthernetInterfaces = 48;
inline constexpr std::size_t MaxPRSInterfaces = 24;
inline constexpr std::size_t MaxLLDPInfos = 60;
inline constexpr std::size_t MaxPTPs = 5;
inline constexpr std::size_t MaxLAGInterfaces = 3;

// The metrics store: fixed rows of cells, each locked on its own. A count holds
// how many entries the last collect received, which may exceed the row count.
struct ZarnUboMonitoringValues_s
{
    // Cells delete copying, so the whole store can be neither copied nor assigned and must stay in
    // one place shared by writers and readers.
    template <typename T>
    using Cell = MonitoringValueThreadSafe<T>;
    template <typename T, std::size_t N>
    using Rows = std::array<Cell<T>, N>;

    // The count can exceed its row: with 50 interfaces received it holds 50, although only 48
    // cells exist.
    Cell<long> nbEthernetInterfaces;
    Rows<Dto::Metrics::EthernetInterfaceMetric, MaxEthernetInterfaces> ethernetInterfaceMetrics;
    Cell<long> nbPRSInterfaces;
    Rows<Dto::Metrics::PRSInterfaceMetric, MaxPRSInterfaces> pRSInterfaceMetrics;
    Cell<Dto::Metrics::LLDPMetric> lLDPMetric;
    Cell<long> nbLLDPInfos;
    Rows<Dto::Metrics::LLDPInfoMetric, MaxLLDPInfos> lLDPInfoMetrics;
    Cell<long> nbPTPs;
    Rows<Dto::Metrics::PTPMetric, MaxPTPs> pTPMetrics;
    Cell<Dto::Metrics::ConfigMetric> currentConfigMetric;
    Cell<long> nbLAGInterfaces;
    Rows<Dto::Metrics::LAGInterfaceMetric, MaxLAGInterfaces> lAGInterfaceMetrics;
};

} // namespace Qor::ZarnUboSwitch::Domain::Monitoring
