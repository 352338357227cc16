/*
 * Fabricates a random but self-consistent switch and writes it into the monitoring value store
 * through the metric converters. Collect draws the inventory sizes. CollectInventory derives the
 * LAG group count, builds every input from those sizes and only then runs the converters. Physical
 * ports share one numbering: plain ports 1..E, PRS members E+1..E+2P in consecutive pairs, then
 * LAG members in groups of six. Interface names list plain ports, then PRS pairs, then LAG groups,
 * and several builders rely on that order. LLDP neighbours travel as raw TLV byte strings made by
 * the frame helpers at the end.
 */
#include "Qor/Monitoring/FakeMonitoringCollector.h"

#include "Qor/Monitoring/MetricConverter/ConfigMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/InterfaceMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/LLDPMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/PTPMetricConverter.h"
#include "Qor/Monitoring/RandomNumberGenerator.h"
#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetCounters.h"

#include <algorithm>
#include <exception>
#include <syslog.h>

namespace Qor::Monitoring
{

using namespace Qor::ZarnUboSwitch::Domain;
using namespace Qor::Monitoring::MetricConverter;

namespace
{

// Collect bounds each draw by what is left of these ports.
constexpr int FrontPorts = 48;
// This is the largest LAG group; the last group takes whatever members remain.
constexpr int LagMembers = 6;

int Draw(int min, int max)
{
    return RandomNumberGenerator::GetRandomValue(min, max);
}

// The string is built from an iterator range, so zero bytes stay in it instead of ending it.
std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Each byte is a separate draw from 0 to 255, so zero bytes can appear; a count of zero or less
// gives an empty string.
std::string RandomBytes(int count)
{
    std::string bytes;
    for (int index = 0; index < count; ++index)
    {
        bytes.push_back(static_cast<char>(Draw(0, 255)));
    }
    return bytes;
}

std::string LagName(int group)
{
    return "lag" + std::to_string(group);
}
std::string PrsName(int pair)
{
    return "prs" + std::to_string(pair);
}

// Member ports of LAG group g (from 1).
FakeMonitoringCollector::Names LagMembersOf(int group, int e, int p, int l)
{
    // This counts the members placed in earlier groups. With E=10, P=2, L=8, group 1 gets
    // eth15/1..eth20/1 and group 2 gets eth21/1 and eth22/1, because the count is capped at six
    // and at what remains.
    const int before = LagMembers * (group - 1);
    return FakeMonitoringCollector::GenerateEthNamesForLagInterface(e + 2 * p + before,
                                                                    std::min(l - before, LagMembers));
}

// The per-interface layout of counters and bandwidths: plain ports one random
// record, PRS pairs one random and one idle record (alternating which), LAG
// groups one random record per member.
template <typename Record, typename Random>
std::map<std::string, std::vector<Record>> PerInterface(int e, int p, int a, int l, Random random)
{
    std::map<std::string, std::vector<Record>> map;
    for (int port = 1; port <= e; ++port)
    {
        map[FakeMonitoringCollector::PortName(port)] = {random(FakeMonitoringCollector::PortName(port))};
    }
    for (int pair = 1; pair <= p; ++pair)
    {
        // Pair k uses ports E+2k-1 and E+2k, the same two ports GetInterfacesInformation lists for
        // prs k.
        Record first = random(FakeMonitoringCollector::PortName(e + 2 * pair - 1));
        Record second = random(FakeMonitoringCollector::PortName(e + 2 * pair));
        // Odd pairs blank the first member and even pairs the second, so prs1 has its first record
        // idle and prs2 its second.
        Record& idle = pair % 2 == 1 ? first : second;
        const std::string name = idle.EthName;
        // A default record replaces the random one, and the port name is put back so the idle
        // record still names its port.
        idle = Record();
        idle.EthName = name;
        map[PrsName(pair)] = {first, second};
    }
    for (int group = 1; group <= a; ++group)
    {
        // Because A = ceil(L / 6), every group from 1 to A has at least one member, so no LAG
        // entry stays empty.
        auto& list = map[LagName(group)];
        for (const auto& member : LagMembersOf(group, e, p, l))
        {
            list.push_back(random(member));
        }
    }
    return map;
}

Dto::LldpInfo NeighbourOf(const std::string& ifName, std::map<std::int8_t, std::string> tlvs)
{
    Dto::LldpInfo info;
    info.IfName = ifName;
    info.Tlv = std::move(tlvs);
    return info;
}

// Types 1 to 6 and 8 are filled, and type 7 never is; type 6 is either a fixed vendor description
// or random device text.
std::map<std::int8_t, std::string> RandomNeighbourTlvs(bool vendorDescription)
{
    using F = FakeMonitoringCollector;
    return {{1, F::GenerateRandomTlvChassisId()},
            {2, F::GenerateRandomTlvMacAddress()},
            {3, F::GenerateRandomTlvTimeToLive()},
            {4, F::GenerateRandomTlvInterfaceName()},
            {5, F::GenerateRandomTlvDeviceName()},
            {6, vendorDescription ? F::GenerateMellanoxTlvDeviceTypeSerialNumberAndVersion()
                                  : F::GenerateRandomTlvDeviceTypeSerialNumberAndVersion()},
            {8, F::GenerateRandomTlvIpV4Address()}};
}

} // namespace

void FakeMonitoringCollector::Collect(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values)
{
    SnmpLog(LOG_INFO, "FakeMonitoringCollector::Collect(), called.\n");
    try
    {
        // The draws chain so the total never exceeds the front ports: with e = 40, p is at most 4,
        // and with p = 3, l is at most 2.
        const int e = Draw(0, FrontPorts);
        const int p = Draw(0, (FrontPorts - e) / 2);
        const int l = Draw(0, FrontPorts - e - 2 * p);
        CollectInventory(values, e, p, l, Draw(0, 5));
    }
    catch (const std::exception& exception)
    {
        // A std::exception is logged at error level and not rethrown.
        SnmpLog(LOG_ERR, "Error: %s\n", exception.what());
    }
}

void FakeMonitoringCollector::CollectInventory(
    Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values, int e, int p, int l, int ptpCount)
{
    // Ceiling division: L = 0 gives 0 groups, L = 6 gives 1, L = 7 gives 2.
    const int a = (l + LagMembers - 1) / LagMembers;
    // Every input is built before anything is written, so a throw while generating leaves the
    // store as it was.
    const auto names = GetInterfaceNames(e, p, a);
    const auto infos = GetInterfacesInformation(names, e, p, l);
    const auto ethInfos = GetEthernetInformation(e, p, l);
    const auto counters = GetEthernetCounters(names, e, p, a, l);
    const auto bandwidths = GetEthernetBandwidths(names, e, p, a, l);
    const auto mainMacAddress = GetMainMacAddress();
    const auto lldpConfig = GetLLDPConfiguration();
    const auto topology = GetTopology(e, p, a);
    const auto ptpConfigs = GetPTPConfigurations(ptpCount);
    const auto currentConfig = GetCurrentConfiguration();

    // The three interface calls take identical inputs and differ only in the destination array;
    // each returned value becomes the matching count field.
    values->nbEthernetInterfaces.Value(InterfaceMetricConverter::ToMetric(names, infos, ethInfos, counters, bandwidths,
                                                                          values->ethernetInterfaceMetrics.data()));
    values->nbPRSInterfaces.Value(InterfaceMetricConverter::ToMetric(names, infos, ethInfos, counters, bandwidths,
                                                                     values->pRSInterfaceMetrics.data()));
    values->nbLAGInterfaces.Value(InterfaceMetricConverter::ToMetric(names, infos, ethInfos, counters, bandwidths,
                                                                     values->lAGInterfaceMetrics.data()));
    // The LLDP configuration and the main MAC text fill the single LLDP metric, and the topology
    // then fills the per-neighbour array.
    LLDPMetricConverter::ToMetric(lldpConfig, mainMacAddress, &values->lLDPMetric);
    values->nbLLDPInfos.Value(LLDPMetricConverter::ToMetric(topology, values->lLDPInfoMetrics.data()));
    values->nbPTPs.Value(PTPMetricConverter::ToMetric(ptpConfigs, values->pTPMetrics.data()));
    ConfigMetricConverter::ToMetric(currentConfig, &values->currentConfigMetric);
}

std::string FakeMonitoringCollector::PortName(int portNumber)
{
    // Port 7 becomes eth7/1; every physical port name in this file comes from here.
    return "eth" + std::to_string(portNumber) + "/1";
}

// The order is plain ports, PRS pairs, then LAG groups; with E=2, P=1, A=1 that is eth1/1, eth2/1,
// prs1, lag1.
FakeMonitoringCollector::Names FakeMonitoringCollector::GetInterfaceNames(int e, int p, int a)
{
    Names names;
    for (int port = 1; port <= e; ++port)
    {
        names.push_back(PortName(port));
    }
    for (int pair = 1; pair <= p; ++pair)
    {
        names.push_back(PrsName(pair));
    }
    for (int group = 1; group <= a; ++group)
    {
        names.push_back(LagName(group));
    }
    return names;
}

FakeMonitoringCollector::Infos FakeMonitoringCollector::GetInterfacesInformation(const Names& names, int e, int p,
                                                                                 int l)
{
    Infos infos;
    int pair = 0;
    int group = 0;
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        const std::string& name = names[index];
        // Position in names decides the kind, so names must come from GetInterfaceNames with the
        // same E and P; pair and group advance as the PRS and LAG entries are met.
        if (static_cast<int>(index) < e)
        {
            // A plain port lists itself as its only member.
            infos[name] = GenerateRandomInterfaceInfo(Dto::IfType::Ethernet, {name});
        }
        else if (static_cast<int>(index) < e + p)
        {
            ++pair;
            infos[name] = GenerateRandomInterfaceInfo(Dto::IfType::BasicPrs,
                                                      {PortName(e + 2 * pair - 1), PortName(e + 2 * pair)});
        }
        else
        {
            ++group;
            infos[name] = GenerateRandomInterfaceInfo(Dto::IfType::BasicLag, LagMembersOf(group, e, p, l));
        }
    }
    return infos;
}

// Builds one record per physical port, 1 to E + 2P + L, in port order.
std::vector<Dto::EthInfo> FakeMonitoringCollector::GetEthernetInformation(int e, int p, int l)
{
    std::vector<Dto::EthInfo> infos;
    for (int port = 1; port <= e + 2 * p + l; ++port)
    {
        // A PRS member whose offset past E is even is the second of its pair; with E = 3, port 4
        // is first and port 5 second.
        const bool secondOfPair = port > e && port <= e + 2 * p && (port - e) % 2 == 0;
        if (secondOfPair)
        {
            // The record just pushed is the pair's first member, so both halves of a pair share
            // the same random settings under their own names.
            Dto::EthInfo copy = infos.back();
            copy.EthName = PortName(port);
            infos.push_back(copy);
        }
        else
        {
            infos.push_back(GenerateRandomEthernetInfo(PortName(port)));
        }
    }
    return infos;
}

FakeMonitoringCollector::Counters FakeMonitoringCollector::GetEthernetCounters(const Names&, int e, int p, int a, int l)
{
    // Uses the same per-interface layout as the bandwidths, filled by the counters generator.
    return PerInterface<Dto::EthCnt>(e, p, a, l, &GenerateRandomInterfaceCounters);
}

FakeMonitoringCollector::Stats FakeMonitoringCollector::GetEthernetBandwidths(const Names&, int e, int p, int a, int l)
{
    return PerInterface<Dto::EthStat>(e, p, a, l, &GenerateRandomInterfaceStats);
}

std::string FakeMonitoringCollector::GetMainMacAddress()
{
    return "Main Mac Address";
}

Dto::LldpConfig FakeMonitoringCollector::GetLLDPConfiguration()
{
    Dto::LldpConfig config;
    config.SystemName = std::string("qorzarn");
    config.SystemDescr = std::string("QOR Zarn-UBO K418306 1.4.0.6 - 01/07/22");
    config.ManagementIP = std::string("169.254.0.5");
    config.ChassisId = std::string("2:83:161:32:55:0");
    config.TTL = std::int32_t(1234);
    return config;
}

// Yields E + P + A neighbours: one per plain port, then one per PRS pair and one per LAG group,
// with /1 added to the name.
std::vector<Dto::LldpInfo> FakeMonitoringCollector::GetTopology(int e, int p, int a)
{
    std::vector<Dto::LldpInfo> topology;
    for (int port = 1; port <= e; ++port)
    {
        // Ports 1 and 2 carry fixed frames; port 2 has only types 1 to 3 and reuses port 1's
        // time-to-live frame.
        if (port == 1)
        {
            topology.push_back(NeighbourOf(PortName(port), {{1, GenerateFirstRealTlvChassisIdMacAddress()},
                                                            {2, GenerateFirstRealTlvPortIdMacAddress()},
                                                            {3, GenerateFirstRealTlvTimeToLive()},
                                                            {5, GenerateFirstRealTlvSystemName()},
                                                            {6, GenerateFirstRealTlvSystemDescription()}}));
        }
        else if (port == 2)
        {
            topology.push_back(NeighbourOf(PortName(port), {{1, GenerateSecondRealTlvChassisIdMacAddress()},
                                                            {2, GenerateSecondRealTlvPortIdMacAddress()},
                                                            {3, GenerateFirstRealTlvTimeToLive()}}));
        }
        else
        {
            // Odd ports from 3 on report the fixed vendor description, and even ports report
            // random device text.
            topology.push_back(NeighbourOf(PortName(port), RandomNeighbourTlvs(port % 2 == 1)));
        }
    }
    for (int pair = 1; pair <= p; ++pair)
    {
        topology.push_back(NeighbourOf(PrsName(pair) + "/1", RandomNeighbourTlvs(false)));
    }
    for (int group = 1; group <= a; ++group)
    {
        topology.push_back(NeighbourOf(LagName(group) + "/1", RandomNeighbourTlvs(false)));
    }
    return topology;
}

// Config i, counted from 0, lists ports eth1/1 up to eth i/1; for count 3 the lists are empty,
// {eth1/1} and {eth1/1, eth2/1}.
std::vector<Dto::PTPConfig> FakeMonitoringCollector::GetPTPConfigurations(int count)
{
    std::vector<Dto::PTPConfig> configs;
    for (int index = 0; index < count; ++index)
    {
        Dto::PTPConfig config;
        config.Domain = static_cast<std::int8_t>(Draw(0, 5));
        config.PacketType = static_cast<Dto::PTPPacketType>(Draw(-1, 2));
        config.ClockMode = static_cast<Dto::PTPClockMode>(Draw(-1, 3));
        for (int port = 1; port <= index; ++port)
        {
            config.IfList.push_back(PortName(port));
        }
        configs.push_back(config);
    }
    return configs;
}

// Only State is random; the names, comment and types are fixed.
Dto::ConfigFile FakeMonitoringCollector::GetCurrentConfiguration()
{
    Dto::ConfigFile file;
    file.Name = "Talvon";
    file.Type = Dto::ConfigType::Release;
    file.Comment = std::string("My Comment");
    file.State = static_cast<Dto::ConfigState>(Draw(-1, 1));
    file.BaseName = std::string("Base Talvon");
    file.BaseType = Dto::ConfigType::All;
    return file;
}

Dto::IfInfo FakeMonitoringCollector::GenerateRandomInterfaceInfo(Dto::IfType type, const Names& members)
{
    Dto::IfInfo info;
    info.Type = type;
    info.Status = static_cast<Dto::IfStatus>(Draw(-1, 1));
    info.Vid = static_cast<std::int16_t>(Draw(0, 20));
    info.Description = "Fake Description";
    info.MacAddr = "Fake Mac Address";
    // The VLAN range runs from Vid to Vid plus a second draw from 0 to 20.
    info.Vlan = {info.Vid, static_cast<std::int16_t>(info.Vid + Draw(0, 20))};
    info.IfList = members;
    Dto::IfIpConfig ipConfig;
    // Every interface receives the same fixed IPv4 settings.
    ipConfig.Ip.bIpv6 = false;
    ipConfig.Ip.Address = "10.11.15.1";
    ipConfig.Ip.SubNetMask = std::string("255.128.0.0");
    ipConfig.Ip.DefaultGateway = std::string("10.0.0.1");
    info.IpConfig = ipConfig;
    return info;
}

Dto::EthInfo FakeMonitoringCollector::GenerateRandomEthernetInfo(const std::string& portName)
{
    Dto::EthInfo info;
    info.EthName = portName;
    info.Mode = static_cast<Dto::EthMode>(Draw(-1, 4));
    info.Speed = static_cast<Dto::EthSpeed>(Draw(-1, 7));
    info.IsMainPhys = Draw(0, 1) == 1;
    info.NbPhys = static_cast<std::int8_t>(Draw(1, 4));
    info.State = static_cast<Dto::EthState>(Draw(-1, 6));
    info.FailureSts = static_cast<Dto::EthFailureSts>(Draw(-1, 5));
    info.FecType = static_cast<Dto::EthFecType>(Draw(-1, 2));
    info.FecTypeState = static_cast<Dto::EthFecType>(Draw(-1, 2));
    return info;
}

Dto::EthCnt FakeMonitoringCollector::GenerateRandomInterfaceCounters(const std::string& portName)
{
    Dto::EthCnt counters;
    counters.EthName = portName;
#define QOR_DRAW_COUNTER(name) counters.name = RandomNumberGenerator::GetRandomValue();
    // QOR_ETHERNET_METRIC_COUNTERS applies the helper to each counter name it lists, so each
    // listed field gets its own draw; the #undef keeps the helper local.
    QOR_ETHERNET_METRIC_COUNTERS(QOR_DRAW_COUNTER)
#undef QOR_DRAW_COUNTER
    return counters;
}

Dto::EthStat FakeMonitoringCollector::GenerateRandomInterfaceStats(const std::string& portName)
{
    Dto::EthStat stats;
    stats.EthName = portName;
    stats.TxSpeed = RandomNumberGenerator::GetRandomValue();
    stats.RxSpeed = RandomNumberGenerator::GetRandomValue();
    return stats;
}

// Names ports firstPortMinusOne + 1 through firstPortMinusOne + memberCount: (14, 6) gives eth15/1
// to eth20/1, and a count of zero or less gives none.
FakeMonitoringCollector::Names FakeMonitoringCollector::GenerateEthNamesForLagInterface(int firstPortMinusOne,
                                                                                        int memberCount)
{
    Names names;
    for (int port = firstPortMinusOne + 1; port <= firstPortMinusOne + memberCount; ++port)
    {
        names.push_back(PortName(port));
    }
    return names;
}

std::string FakeMonitoringCollector::GenerateTlvFrame(uint8_t type, uint8_t subtype, const std::string& value)
{
    // The header is the type shifted left one bit, as in an LLDP TLV header, then a length
    // covering subtype and value, then the subtype. Type 1, subtype 4 and six value bytes give 2,
    // 7, 4 and the six bytes. The length has one byte, so subtype and value must total under 256.
    return std::string{static_cast<char>(type * 2), static_cast<char>(value.size() + 1), static_cast<char>(subtype)} +
           value;
}

std::string FakeMonitoringCollector::GenerateTlvFrame(uint8_t type, const std::string& value)
{
    // Without a subtype, the length is the value size alone: type 3 with two bytes gives 6, 2 and
    // those bytes.
    return std::string{static_cast<char>(type * 2), static_cast<char>(value.size())} + value;
}

std::string FakeMonitoringCollector::GenerateTlvManagementAddressFrame(uint8_t type, uint8_t subtype,
                                                                       const std::string& address)
{
    // There are two length bytes: the outer one counts the address-length byte, subtype and
    // address, and the inner one counts subtype and address. A four-byte address of subtype 1
    // under type 8 gives 16, 6, 5, 1 and the four bytes.
    return std::string{static_cast<char>(type * 2), static_cast<char>(address.size() + 2),
                       static_cast<char>(address.size() + 1), static_cast<char>(subtype)} +
           address;
}

std::string FakeMonitoringCollector::GenerateFirstRealTlvChassisIdMacAddress()
{
    return GenerateTlvFrame(1, 4, Bytes({0x02, 0x53, 0xA1, 0x20, 0x04, 0x80}));
}

std::string FakeMonitoringCollector::GenerateSecondRealTlvChassisIdMacAddress()
{
    return GenerateTlvFrame(1, 4, Bytes({0x3C, 0xFD, 0xFE, 0xAC, 0x13, 0x70}));
}

std::string FakeMonitoringCollector::GenerateFirstRealTlvPortIdMacAddress()
{
    return GenerateTlvFrame(2, 3, Bytes({0x02, 0x53, 0xA1, 0x20, 0x04, 0xB3}));
}

std::string FakeMonitoringCollector::GenerateSecondRealTlvPortIdMacAddress()
{
    return GenerateTlvFrame(2, 3, Bytes({0x3C, 0xFD, 0xFE, 0xAC, 0x13, 0x70}));
}

std::string FakeMonitoringCollector::GenerateFirstRealTlvTimeToLive()
{
    // The time-to-live value starts with a zero byte, which Bytes keeps.
    return GenerateTlvFrame(3, Bytes({0x00, 0x70}));
}

std::string FakeMonitoringCollector::GenerateFirstRealTlvSystemName()
{
    return GenerateTlvFrame(5, "99");
}

std::string FakeMonitoringCollector::GenerateFirstRealTlvSystemDescription()
{
    return GenerateTlvFrame(6, std::string("QOX Zarn-UBO 517093 16.02.15.71411 - 16/05") + '\xEF' + "22");
}

std::string FakeMonitoringCollector::GenerateMellanoxTlvDeviceTypeSerialNumberAndVersion()
{
    return GenerateTlvFrame(6, "MSN2010,Onyx,SWv3.10.3220");
}

std::string FakeMonitoringCollector::GenerateRandomTlvChassisId()
{
    // Six random bytes go under the same type and subtype as the fixed chassis frames.
    return GenerateTlvFrame(1, 4, RandomBytes(6));
}

std::string FakeMonitoringCollector::GenerateRandomMacAddress()
{
    return RandomBytes(6);
}

std::string FakeMonitoringCollector::GenerateRandomTlvMacAddress()
{
    return GenerateTlvFrame(2, 3, GenerateRandomMacAddress());
}

std::string FakeMonitoringCollector::GenerateRandomTlvTimeToLive()
{
    return GenerateTlvFrame(3, RandomBytes(2));
}

std::string FakeMonitoringCollector::GenerateRandomTlvInterfaceName()
{
    return GenerateTlvFrame(4, "Ostrel");
}

std::string FakeMonitoringCollector::GenerateRandomTlvDeviceName()
{
    // The device name is Jq followed by a number drawn between 1 and 255.
    return GenerateTlvFrame(5, "Jq" + std::to_string(Draw(1, 255)));
}

std::string FakeMonitoringCollector::GenerateRandomDeviceText()
{
    // The serial has six digits: a first digit from 1 to 9 so it never begins with zero, four free
    // digits, then a fixed 0. The version is four dotted numbers, the last drawn up to 65535, for
    // example QOR Jq-Ubo 372810 12.0.255.4096 before the fixed suffix.
    std::string serial = std::to_string(Draw(1, 9));
    for (int digit = 0; digit < 4; ++digit)
    {
        serial += std::to_string(Draw(0, 9));
    }
    serial += '0';
    const int first = Draw(1, 255);
    const int second = Draw(0, 255);
    const int third = Draw(0, 255);
    const int fourth = Draw(0, 65535);
    return "QOR Jq-Ubo " + serial + ' ' + std::to_string(first) + '.' + std::to_string(second) + '.' +
           std::to_string(third) + '.' + std::to_string(fourth) + " - 16/05/22";
}

std::string FakeMonitoringCollector::GenerateRandomTlvDeviceTypeSerialNumberAndVersion()
{
    return GenerateTlvFrame(6, GenerateRandomDeviceText());
}

std::string FakeMonitoringCollector::GenerateRandomTlvIpV4Address()
{
    // Four random bytes form the IPv4 address, framed with subtype 1.
    return GenerateTlvManagementAddressFrame(8, 1, RandomBytes(4));
}

} // namespace Qor::Monitoring
