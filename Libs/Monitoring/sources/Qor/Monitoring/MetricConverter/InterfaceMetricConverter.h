/*
 * Declares the static converter that maps interface DTOs into the Ethernet, PRS and LAG metric
 * rows, and the VLAN list formatter it uses. The class holds no state. Its type aliases fix the
 * shape of the input: Infos is keyed by interface name. Counters and Stats are keyed by interface
 * name and hold per-port lists matched by EthName. EthInfos is one flat list matched by EthName.
 * Each ToMetric overload drives the other members in turn: name selection, record building, then
 * per-port filling.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{
// VLAN numbers in decimal separated by one blank.
std::string ToString(const std::vector<std::int16_t>& values);
} // namespace Qor::ZarnUboSwitch::Domain::Dto

namespace Qor::Monitoring::MetricConverter
{

// Turns the interface data of one collect into the Ethernet, PRS and LAG rows.
// Problems are logged as warnings and give a default row; nothing throws.
class InterfaceMetricConverter
{
public:
    using Names = std::vector<std::string>;
    using Infos = std::map<std::string, Qor::ZarnUboSwitch::Domain::Dto::IfInfo>;
    using EthInfos = std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthInfo>;
    using Counters = std::map<std::string, std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthCnt>>;
    using Stats = std::map<std::string, std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthStat>>;
    using EthernetMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::EthernetMetric;
    using EthernetInterfaceMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::EthernetInterfaceMetric;
    using PRSInterfaceMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::PRSInterfaceMetric;
    using LAGInterfaceMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::LAGInterfaceMetric;
    // Thread-safe store cell holding one record of type T; the ToMetric overloads receive a
    // pointer to the first cell of a group.
    template <typename T>
    using Cell = Qor::ZarnUboSwitch::Domain::Monitoring::MonitoringValueThreadSafe<T>;

    // Each writes every row of its group and returns how many interfaces of
    // the group's type the list holds (not capped at the row count).
    static int32_t ToMetric(const Names& names, const Infos& infos, const EthInfos& ethInfos, const Counters& counters,
                            const Stats& stats, Cell<EthernetInterfaceMetric>* cells);
    static int32_t ToMetric(const Names& names, const Infos& infos, const EthInfos& ethInfos, const Counters& counters,
                            const Stats& stats, Cell<PRSInterfaceMetric>* cells);
    static int32_t ToMetric(const Names& names, const Infos& infos, const EthInfos& ethInfos, const Counters& counters,
                            const Stats& stats, Cell<LAGInterfaceMetric>* cells);

    // Names from the list whose info has the given type, in list order; names without info are
    // left out.
    static Names GetInterfaceNamesOf(Qor::ZarnUboSwitch::Domain::Dto::IfType type, const Names& names,
                                     const Infos& infos);

    // Each builds one record for the named interface, or a default record when any piece is
    // missing or inconsistent.
    static EthernetInterfaceMetric ToEthernetInterfaceMetric(const std::string& interfaceName, const Infos& infos,
                                                             const EthInfos& ethInfos, const Counters& counters,
                                                             const Stats& stats);
    static PRSInterfaceMetric ToPRSInterfaceMetric(const std::string& interfaceName, const Infos& infos,
                                                   const EthInfos& ethInfos, const Counters& counters,
                                                   const Stats& stats);
    static LAGInterfaceMetric ToLAGInterfaceMetric(const std::string& interfaceName, const Infos& infos,
                                                   const EthInfos& ethInfos, const Counters& counters,
                                                   const Stats& stats);

    // Fill the common fields and return the member port names, where an empty result means
    // failure. The Ethernet form returns its single port name.
    static std::string FillInterfaceInfo(EthernetInterfaceMetric& record, const Infos& infos,
                                         const std::string& interfaceName);
    static Names FillInterfaceInfo(PRSInterfaceMetric& record, const Infos& infos, const std::string& interfaceName);
    static Names FillInterfaceInfo(LAGInterfaceMetric& record, const Infos& infos, const std::string& interfaceName);

    // Each fills one part of a port record and returns false, after logging a warning, when the
    // port has no entry of that kind.
    static bool FillEthernetInfo(EthernetMetric& port, const EthInfos& ethInfos, const std::string& interfaceName,
                                 const std::string& ethernetName);
    static bool FillEthernetCounters(EthernetMetric& port, const Counters& counters, const std::string& interfaceName,
                                     const std::string& ethernetName);
    static bool FillEthernetStats(EthernetMetric& port, const Stats& stats, const std::string& interfaceName,
                                  const std::string& ethernetName);

    // Gives 1 for link up, -1 for unknown and 0 otherwise.
    static int32_t ToEthStateMetric(Qor::ZarnUboSwitch::Domain::Dto::EthState state);

    // Find the first entry whose EthName matches, or end().
    static std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthCnt>::const_iterator
    Find(const std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthCnt>& list, const std::string& ethernetName);
    static std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthStat>::const_iterator
    Find(const std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthStat>& list, const std::string& ethernetName);
};

} // namespace Qor::Monitoring::MetricConverter
