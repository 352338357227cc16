/*
 * Turns per-interface data into the fixed rows of the Ethernet, PRS and LAG groups, and defines
 * the VLAN list formatter used for those rows. Each ToMetric overload picks the names of one
 * interface type in list order. WriteRows then builds one record per name up to the group's row
 * count and writes default records into the rest. A record is built in steps: first the common
 * fields and member port names from the interface info, then each port's info, counters and stats,
 * looked up by name. Any missing or inconsistent piece logs a warning and turns the whole record
 * into a default one.
 */
#include "Qor/Monitoring/MetricConverter/InterfaceMetricConverter.h"

#include "Qor/Monitoring/MetricConverter/CellWriter.h"
#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <algorithm>
#include <syslog.h>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// Joins the values in decimal with one blank between them and none at either end; {10, 20} gives
// "10 20", and an empty vector gives an empty string.
std::string ToString(const std::vector<std::int16_t>& values)
{
    std::string text;
    for (const auto value : values)
    {
        if (!text.empty())
        {
            text += ' ';
        }
        text += std::to_string(value);
    }
    return text;
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto

namespace Qor::Monitoring::MetricConverter
{

using namespace Qor::ZarnUboSwitch::Domain;

namespace
{

// Sets the four interface fields; null when the interface has no information.
template <typename Record>
const Dto::IfInfo* FillCommonFields(Record& record, const InterfaceMetricConverter::Infos& infos,
                                    const std::string& interfaceName)
{
    // A name without an entry in infos leaves the record untouched, and every caller then returns
    // a default record.
    const auto found = infos.find(interfaceName);
    if (found == infos.end())
    {
        SnmpLog(LOG_WARNING, "Missing Interface Info for Interface Name: %s\n",
                Dto::TextForm::Escape(interfaceName).c_str());
        return nullptr;
    }
    // The returned pointer points into infos, so it stays valid only while that map is alive and
    // unchanged.
    const Dto::IfInfo& info = found->second;
    record.InterfaceStatus = static_cast<int32_t>(info.Status);
    record.InterfaceVlanId = info.Vid;
    record.InterfaceVlanIds = Dto::ToString(info.Vlan);
    return &info;
}

// Fills the first portNames.size() port entries; every port is tried so that
// each logs its own warning. True when all succeeded.
template <std::size_t N>
bool FillPorts(std::array<Dto::Metrics::EthernetMetric, N>& ports, const InterfaceMetricConverter::Names& portNames,
               const InterfaceMetricConverter::EthInfos& ethInfos, const InterfaceMetricConverter::Counters& counters,
               const InterfaceMetricConverter::Stats& stats, const std::string& interfaceName)
{
    // Starts true, so a list with no usable names counts as complete; the callers reject empty
    // lists before calling.
    bool complete = true;
    // Names past N are ignored because the array cannot hold them.
    for (std::size_t index = 0; index < portNames.size() && index < N; ++index)
    {
        auto& port = ports[index];
        port.Name = portNames[index];
        // Within one port the && chain stops at the first missing piece, so a port without info
        // logs only that one warning.
        const bool filled = InterfaceMetricConverter::FillEthernetInfo(port, ethInfos, interfaceName, port.Name) &&
                            InterfaceMetricConverter::FillEthernetCounters(port, counters, interfaceName, port.Name) &&
                            InterfaceMetricConverter::FillEthernetStats(port, stats, interfaceName, port.Name);
        // filled is computed before this &&, so a failed port does not stop the later ports from
        // being tried and logged.
        complete = complete && filled;
    }
    return complete;
}

// Linear search for the first entry whose EthName matches; it returns end() when none does. It
// works for any list whose entries carry EthName.
template <typename List>
auto FindByName(const List& list, const std::string& ethernetName)
{
    return std::find_if(list.begin(), list.end(),
                        [&ethernetName](const auto& entry) { return entry.EthName == ethernetName; });
}

// The port's entry in the list kept under the interface's name, or null.
template <typename Map>
const typename Map::mapped_type::value_type* FindPortOf(const Map& map, const std::string& interfaceName,
                                                        const std::string& ethernetName)
{
    // Two-level lookup: the interface name selects a per-port list, then the port is searched in
    // that list by EthName. A port listed only under another interface is not found.
    const auto list = map.find(interfaceName);
    if (list == map.end())
    {
        return nullptr;
    }
    const auto found = FindByName(list->second, ethernetName);
    // The pointer refers into the map's vector and is valid only as long as that map is.
    return found == list->second.end() ? nullptr : &*found;
}

} // namespace

// Only names whose info says Ethernet are converted. If more of them exist than
// MaxEthernetInterfaces rows, the extras are dropped but still counted in the return value.
int32_t InterfaceMetricConverter::ToMetric(const Names& names, const Infos& infos, const EthInfos& ethInfos,
                                           const Counters& counters, const Stats& stats,
                                           Cell<EthernetInterfaceMetric>* cells)
{
    return WriteRows(GetInterfaceNamesOf(Dto::IfType::Ethernet, names, infos), cells,
                     Qor::ZarnUboSwitch::Domain::Monitoring::MaxEthernetInterfaces,
                     [&](const std::string& name)
                     { return ToEthernetInterfaceMetric(name, infos, ethInfos, counters, stats); });
}

// Same flow for BasicPrs interfaces and MaxPRSInterfaces rows.
int32_t InterfaceMetricConverter::ToMetric(const Names& names, const Infos& infos, const EthInfos& ethInfos,
                                           const Counters& counters, const Stats& stats,
                                           Cell<PRSInterfaceMetric>* cells)
{
    return WriteRows(GetInterfaceNamesOf(Dto::IfType::BasicPrs, names, infos), cells,
                     Qor::ZarnUboSwitch::Domain::Monitoring::MaxPRSInterfaces,
                     [&](const std::string& name)
                     { return ToPRSInterfaceMetric(name, infos, ethInfos, counters, stats); });
}

// Same flow for BasicLag interfaces and MaxLAGInterfaces rows.
int32_t InterfaceMetricConverter::ToMetric(const Names& names, const Infos& infos, const EthInfos& ethInfos,
                                           const Counters& counters, const Stats& stats,
                                           Cell<LAGInterfaceMetric>* cells)
{
    return WriteRows(GetInterfaceNamesOf(Dto::IfType::BasicLag, names, infos), cells,
                     Qor::ZarnUboSwitch::Domain::Monitoring::MaxLAGInterfaces,
                     [&](const std::string& name)
                     { return ToLAGInterfaceMetric(name, infos, ethInfos, counters, stats); });
}

// Keeps the order of names. Names without info are dropped silently here; the warning only comes
// from the record builders. A repeated name is kept each time it appears.
InterfaceMetricConverter::Names InterfaceMetricConverter::GetInterfaceNamesOf(Dto::IfType type, const Names& names,
                                                                              const Infos& infos)
{
    Names selected;
    for (const auto& name : names)
    {
        const auto found = infos.find(name);
        if (found != infos.end() && found->second.Type == type)
        {
            selected.push_back(name);
        }
    }
    return selected;
}

InterfaceMetricConverter::EthernetInterfaceMetric
InterfaceMetricConverter::ToEthernetInterfaceMetric(const std::string& interfaceName, const Infos& infos,
                                                    const EthInfos& ethInfos, const Counters& counters,
                                                    const Stats& stats)
{
    EthernetInterfaceMetric record;
    record.InterfaceName = interfaceName;
    // An empty port name is how FillInterfaceInfo reports a failure, and its warning has already
    // been logged.
    const std::string portName = FillInterfaceInfo(record, infos, interfaceName);
    if (portName.empty())
    {
        // Returns a fresh default record, so a failed row carries neither the interface name nor
        // the common fields already set.
        return EthernetInterfaceMetric();
    }
    auto& port = record.InterfaceEthernetMetric;
    port.Name = portName;
    // Info, counters and stats are looked up in this order, and the chain stops at the first one
    // missing.
    if (FillEthernetInfo(port, ethInfos, interfaceName, portName) &&
        FillEthernetCounters(port, counters, interfaceName, portName) &&
        FillEthernetStats(port, stats, interfaceName, portName))
    {
        return record;
    }
    return EthernetInterfaceMetric();
}

InterfaceMetricConverter::PRSInterfaceMetric
InterfaceMetricConverter::ToPRSInterfaceMetric(const std::string& interfaceName, const Infos& infos,
                                               const EthInfos& ethInfos, const Counters& counters, const Stats& stats)
{
    PRSInterfaceMetric record;
    record.InterfaceName = interfaceName;
    const Names portNames = FillInterfaceInfo(record, infos, interfaceName);
    // FillInterfaceInfo returns an empty list on every failure, so the size check rejects those
    // cases before any port is touched.
    if (portNames.size() != PRSInterfaceMetric::MaxPorts ||
        !FillPorts(record.InterfaceEthernetMetrics, portNames, ethInfos, counters, stats, interfaceName))
    {
        return PRSInterfaceMetric();
    }
    return record;
}

InterfaceMetricConverter::LAGInterfaceMetric
InterfaceMetricConverter::ToLAGInterfaceMetric(const std::string& interfaceName, const Infos& infos,
                                               const EthInfos& ethInfos, const Counters& counters, const Stats& stats)
{
    LAGInterfaceMetric record;
    record.InterfaceName = interfaceName;
    const Names portNames = FillInterfaceInfo(record, infos, interfaceName);
    // An empty list means a failed lookup or an interface with no member ports; either way the row
    // stays at its default.
    if (portNames.empty() || record.InterfaceNbEthernetPorts == 0 ||
        !FillPorts(record.InterfaceEthernetMetrics, portNames, ethInfos, counters, stats, interfaceName))
    {
        return LAGInterfaceMetric();
    }
    return record;
}

std::string InterfaceMetricConverter::FillInterfaceInfo(EthernetInterfaceMetric& record, const Infos& infos,
                                                        const std::string& interfaceName)
{
    const Dto::IfInfo* info = FillCommonFields(record, infos, interfaceName);
    if (info == nullptr)
    {
        return std::string();
    }
    // An Ethernet interface must list exactly one member port. With zero or two, the warning shows
    // expected and actual counts, for example (1/2).
    if (info->IfList.size() != 1)
    {
        SnmpLog(LOG_WARNING, "Inconsistent Number of Ethernet (1/%ld) for Interface Name: %s\n",
                static_cast<long>(info->IfList.size()), Dto::TextForm::Escape(interfaceName).c_str());
        return std::string();
    }
    return info->IfList.front();
}

InterfaceMetricConverter::Names InterfaceMetricConverter::FillInterfaceInfo(PRSInterfaceMetric& record,
                                                                            const Infos& infos,
                                                                            const std::string& interfaceName)
{
    const Dto::IfInfo* info = FillCommonFields(record, infos, interfaceName);
    if (info == nullptr)
    {
        return Names();
    }
    const Names& members = info->IfList;
    // The member count must equal MaxPorts exactly, otherwise the record is rejected with expected
    // and actual counts in the warning.
    if (members.size() != PRSInterfaceMetric::MaxPorts)
    {
        SnmpLog(LOG_WARNING, "Inconsistent Number of Ethernet (%d/%ld) for Interface Name: %s\n",
                static_cast<int>(PRSInterfaceMetric::MaxPorts), static_cast<long>(members.size()),
                Dto::TextForm::Escape(interfaceName).c_str());
        return Names();
    }
    // Only the first two members are compared for a repeated name.
    if (members[1] == members[0])
    {
        SnmpLog(LOG_WARNING, "Duplicate Ethernet Name: %s for Interface Name: %s\n",
                Dto::TextForm::Escape(members[1]).c_str(), Dto::TextForm::Escape(interfaceName).c_str());
        return Names();
    }
    return members;
}

InterfaceMetricConverter::Names InterfaceMetricConverter::FillInterfaceInfo(LAGInterfaceMetric& record,
                                                                            const Infos& infos,
                                                                            const std::string& interfaceName)
{
    const Dto::IfInfo* info = FillCommonFields(record, infos, interfaceName);
    if (info == nullptr)
    {
        return Names();
    }
    const Names& members = info->IfList;
    // More members than the port array holds are rejected; fewer, including none, are accepted
    // here.
    if (members.size() > LAGInterfaceMetric::MaxPorts)
    {
        SnmpLog(LOG_WARNING, "Inconsistent Number of Ethernet (%d/%ld) for Interface Name: %s\n",
                static_cast<int>(LAGInterfaceMetric::MaxPorts), static_cast<long>(members.size()),
                Dto::TextForm::Escape(interfaceName).c_str());
        return Names();
    }
    // The count is stored before the duplicate check; on a duplicate the caller replaces the whole
    // record anyway.
    record.InterfaceNbEthernetPorts = members.size();
    Names ports;
    // Duplicate scan over the member list: {"e1","e2","e1"} logs e1 as a duplicate and returns an
    // empty list.
    for (const auto& member : members)
    {
        if (std::find(ports.begin(), ports.end(), member) != ports.end())
        {
            SnmpLog(LOG_WARNING, "Duplicate Ethernet Name: %s for Interface Name: %s\n",
                    Dto::TextForm::Escape(member).c_str(), Dto::TextForm::Escape(interfaceName).c_str());
            return Names();
        }
        ports.push_back(member);
    }
    return ports;
}

bool InterfaceMetricConverter::FillEthernetInfo(EthernetMetric& port, const EthInfos& ethInfos,
                                                const std::string& interfaceName, const std::string& ethernetName)
{
    // ethInfos is one flat list for all interfaces, so the port is matched by name alone, and the
    // first match wins.
    const auto found = FindByName(ethInfos, ethernetName);
    if (found == ethInfos.end())
    {
        SnmpLog(LOG_WARNING, "Missing Ethernet Info with Name: %s for Interface Name: %s\n",
                Dto::TextForm::Escape(ethernetName).c_str(), Dto::TextForm::Escape(interfaceName).c_str());
        return false;
    }
    port.Mode = static_cast<int32_t>(found->Mode);
    port.Speed = static_cast<int32_t>(found->Speed);
    port.State = ToEthStateMetric(found->State);
    return true;
}

bool InterfaceMetricConverter::FillEthernetCounters(EthernetMetric& port, const Counters& counters,
                                                    const std::string& interfaceName, const std::string& ethernetName)
{
    const auto* found = FindPortOf(counters, interfaceName, ethernetName);
    if (found == nullptr)
    {
        SnmpLog(LOG_WARNING, "Missing Ethernet Counters with Name: %s for Interface Name: %s\n",
                Dto::TextForm::Escape(ethernetName).c_str(), Dto::TextForm::Escape(interfaceName).c_str());
        return false;
    }
// QOR_ETHERNET_METRIC_COUNTERS applies the helper macro to each counter name it lists. Each such
// field is copied from the found entry into the field of the same name. The #undef keeps the
// helper local to this function.
#define QOR_COPY_COUNTER(name) port.name = found->name;
    QOR_ETHERNET_METRIC_COUNTERS(QOR_COPY_COUNTER)
#undef QOR_COPY_COUNTER
    return true;
}

bool InterfaceMetricConverter::FillEthernetStats(EthernetMetric& port, const Stats& stats,
                                                 const std::string& interfaceName, const std::string& ethernetName)
{
    const auto* found = FindPortOf(stats, interfaceName, ethernetName);
    if (found == nullptr)
    {
        SnmpLog(LOG_WARNING, "Missing Ethernet Stats with Name: %s for Interface Name: %s\n",
                Dto::TextForm::Escape(ethernetName).c_str(), Dto::TextForm::Escape(interfaceName).c_str());
        return false;
    }
    // Only the two speeds are taken from the stats entry.
    port.TxSpeed = found->TxSpeed;
    port.RxSpeed = found->RxSpeed;
    return true;
}

// Maps the link state to 1 for up, -1 for unknown and 0 for every other state.
int32_t InterfaceMetricConverter::ToEthStateMetric(Dto::EthState state)
{
    if (state == Dto::EthState::LinkUp)
    {
        return 1;
    }
    return state == Dto::EthState::Unknown ? -1 : 0;
}

// Thin wrappers that expose the template search for counter and stat lists through the class
// interface.
std::vector<Dto::EthCnt>::const_iterator InterfaceMetricConverter::Find(const std::vector<Dto::EthCnt>& list,
                                                                        const std::string& ethernetName)
{
    return FindByName(list, ethernetName);
}

std::vector<Dto::EthStat>::const_iterator InterfaceMetricConverter::Find(const std::vector<Dto::EthStat>& list,
                                                                         const std::string& ethernetName)
{
    return FindByName(list, ethernetName);
}

} // namespace Qor::Monitoring::MetricConverter
