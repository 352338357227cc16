// Every switch API proxy operation, as the stand-in receives it: service,
// wire operation and arguments. The same table runs once more with each
// operation refused, and a few operations check the values that come back.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include <thrift/TBase.h>
#include <thrift/TToString.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "ClientTestSupport.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConfigFileConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteKeyConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/MirroringSessionConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatFlowConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PTPConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsParamConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanPropConverter.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVirtualInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"

namespace
{

using namespace ClientTest;
using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Factory = Qor::ZarnUboSwitchService::Client::ZarnUboSwitchClientFactory;

// Primary template of the trait that Text uses to pick its branch: false for every type that is
// not a std::vector, so such types never take the list-of-records path.
template <typename T>
struct IsRecordList : std::false_type
{
};
// Specialization for std::vector<T>: true only when T derives from apache::thrift::TBase. Vectors
// of strings or of std::int16_t stay false and fall through to the last branch of Text, while
// vectors of generated records are round-tripped element by element.
template <typename T>
struct IsRecordList<std::vector<T>> : std::is_base_of<apache::thrift::TBase, T>
{
};

// A record as the receiver reads it: a field with a default value that was
// not sent reads as that default.
template <typename T>
T AsReceived(const T& value)
{
    // One memory buffer is both sink and source: write appends the serialized bytes and read then
    // consumes them from the start. A single buffer therefore carries the record out and back
    // without a second transport.
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocol protocol(buffer);
    // The record is written as the sender would write it; fields it leaves out are simply absent
    // from the bytes.
    value.write(&protocol);
    // A default-constructed record keeps its own defaults for every field that read does not find
    // in the bytes, which is how an unsent field comes back as its default.
    T received;
    received.read(&protocol);
    return received;
}

// An argument as the stand-in's journal writes it.
template <typename T>
std::string Text(const T& value)
{
    if constexpr (std::is_base_of_v<apache::thrift::TBase, T>)
    {
        return apache::thrift::to_string(AsReceived(value));
    }
    else if constexpr (IsRecordList<T>::value)
    {
        // A list of records: each element is round-tripped separately, then the whole rebuilt
        // vector is printed with thrift's container formatting, so a list matches the journal text
        // element for element.
        T received;
        for (const auto& element : value)
        {
            received.push_back(AsReceived(element));
        }
        return apache::thrift::to_string(received);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        // bool has to be tested before is_integral, because bool is integral too; without this
        // branch true would print as "1" instead of "true".
        return value ? "true" : "false";
    }
    else if constexpr (std::is_integral_v<T>)
    {
        // Every integral width goes through the one long long overload, so std::int8_t -128,
        // std::int16_t 4095 and the 64-bit -5000000000 all print as plain decimal numbers.
        return std::to_string(static_cast<long long>(value));
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        // Strings are inserted unquoted and unchanged, so "/data/fw 1.bin" keeps its space and an
        // empty description yields just "Description=".
        return value;
    }
    else
    {
        // Everything else, such as generated enums from EnumConverter and vectors of strings or
        // integers, is printed by thrift's to_string.
        return apache::thrift::to_string(value);
    }
}

// Formats one argument as "name=text", for example Arg("vid", std::int16_t(0)) gives "vid=0".
template <typename T>
std::string Arg(const std::string& name, const T& value)
{
    return name + "=" + Text(value);
}

// Joins the parts with ", " and puts no separator before the first one: {"a=1", "b=2"} gives "a=1,
// b=2", and an empty list gives "".
std::string Args(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const auto& part : parts)
    {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// Sample domain values.
Dto::IPAddress Ip(const std::string& address)
{
    Dto::IPAddress ip;
    ip.Address = address;
    ip.SubNetMask = std::string("255.255.255.0");
    return ip;
}

// Builds an address that leaves SubNetMask at its default, so the multicast route key tests an
// IPAddress that has no mask set.
Dto::IPAddress Address(const std::string& address)
{
    Dto::IPAddress ip;
    ip.Address = address;
    return ip;
}

// Holds one fixed value for each argument type. The call table and the expected text are built
// from the same objects, so both sides always agree on the input. Several values sit at edges: a
// negative vid, the smallest std::int8_t domain, and VLAN ids -1 and 4095.
struct Samples
{
    Dto::Header header = TokenHeader("journal-token");
    std::vector<std::string> ports{"eth1/1", "eth2/1"};
    std::vector<std::string> users{"user-a", "user-b"};
    Dto::ConfigFile file;
    Dto::ConfigFile other;
    Dto::EthConfig ethConfig;
    Dto::IfIpConfig ipConfig;
    Dto::LldpConfig lldp;
    Dto::McRoute route;
    Dto::MirroringSession session;
    Dto::Nat nat;
    Dto::NatFlow flow;
    Dto::PrsParam prsParam;
    Dto::PTPConfig ptp;
    Dto::VlanProp vlanProp;
    // -1 and 4095 check that negative numbers and the largest 12-bit VLAN id survive the trip as
    // text unchanged.
    std::vector<std::int16_t> vids{7, -1, 4095};
    std::int16_t vid = -12;
    // -128 is the smallest std::int8_t; Text must print it as a number and not as a character.
    std::int8_t domain = -128;

    Samples()
    {
        // Only some fields of each record are filled in. The rest keep their defaults, and
        // AsReceived reproduces those same defaults on the expected side.
        file.Name = "running-2";
        file.Type = Dto::ConfigType::Release;
        file.Comment = std::string("before the show");
        other.Name = "backup-7";
        ethConfig.Mode = Dto::EthMode::KR4;
        ethConfig.Speed = Dto::EthSpeed::S100G;
        ethConfig.FecType = Dto::EthFecType::RS_FEC;
        ipConfig.Ip = Ip("10.0.0.2");
        ipConfig.Dhcp = false;
        lldp.SystemName = std::string("studio-switch");
        lldp.TTL = 120;
        route.Key.IpSrc = Address("10.1.1.1");
        route.Key.IpDst = Address("239.1.1.1");
        route.Key.VlanId = 12;
        route.IfList = {"eth3/1"};
        route.Description = std::string("camera 3");
        session.name = "mirror-1";
        session.source = "eth1/1";
        session.destination = "eth2/1";
        session.mode = Dto::MirroringMode::Both;
        nat.Name = "nat-1";
        nat.PublicInterface = "eth4/1";
        nat.InnerVlanId = 20;
        flow.FlowDirection = Dto::FlowDirection::Out;
        flow.OutFlow.DestinationIp = Ip("192.168.5.5");
        flow.OutFlow.IncommingVlanId = 20;
        flow.InFlow.DestinationIp = Ip("192.168.6.6");
        flow.InFlow.NewDestinationIp = Ip("192.168.7.7");
        prsParam.enAutoSwitching = true;
        prsParam.agingThreshold = 5;
        // A negative PTP domain is checked again when the values are read back in the last test.
        ptp.Domain = -3;
        ptp.PacketType = Dto::PTPPacketType::UDP;
        ptp.ClockMode = Dto::PTPClockMode::Boundary;
        ptp.IfList = {"eth5/1"};
        ptp.Profile = Dto::PTPProfile::SMPTE_2059;
        vlanProp.MulticastFloodPolicy = Dto::MulticastFloodPolicy::DropUnknown;
    }
};

// Opens the proxy that create makes, runs the operation on it and closes it.
template <typename Create, typename Operation>
std::function<void(Factory&)> Via(Create create, Operation operation)
{
    // Turns a factory member-function pointer and an operation into one call per case. Each call
    // creates a fresh proxy through (factory.*create)(), opens it, runs the operation and closes
    // it, so no connection state carries from one case to the next.
    return [create, operation](Factory& factory)
    {
        auto proxy = (factory.*create)();
        proxy->Open();
        operation(*proxy);
        proxy->Close();
    };
}

// One row of the operation table. service and method are the names the journal records, and they
// can differ from the proxy's C++ method: CopyConfig, for example, is journaled as "Copy".
struct JournalCase
{
    std::string service;
    std::string method;
    // Runs the operation against the factory it is given, opening and closing its own proxy.
    std::function<void(Factory&)> call;
    std::string arguments; // after the header
};

// Builds the table of all operations. The lambdas capture h, s, vid, domain and vids by reference,
// so the Samples passed in must outlive the returned vector; the fixture's m_samples does. The
// expected argument text is computed here, once, through the same converters the proxies use.
std::vector<JournalCase> AllOperations(const Samples& s)
{
    const auto& h = s.header;
    // Pointers to the factory's creation member functions, one per service; Via calls through them
    // so that each case opens a proxy of the right kind.
    const auto config = &Factory::CreateZarnUboSwitchConfigProxyClient;
    const auto ethernet = &Factory::CreateZarnUboSwitchEthernetProxyClient;
    const auto general = &Factory::CreateZarnUboSwitchGeneralPurposeProxyClient;
    const auto hw = &Factory::CreateZarnUboSwitchHwMonitoringProxyClient;
    const auto ifs = &Factory::CreateZarnUboSwitchInterfacesProxyClient;
    const auto lag = &Factory::CreateZarnUboSwitchLinkAggregationProxyClient;
    const auto lldp = &Factory::CreateZarnUboSwitchLLDPProxyClient;
    const auto mc = &Factory::CreateZarnUboSwitchMcRouteProxyClient;
    const auto mirror = &Factory::CreateZarnUboSwitchMirroringProxyClient;
    const auto natting = &Factory::CreateZarnUboSwitchNattingProxyClient;
    const auto prs = &Factory::CreateZarnUboSwitchProtectionSwitchingProxyClient;
    const auto ptp = &Factory::CreateZarnUboSwitchPTPProxyClient;
    const auto vi = &Factory::CreateZarnUboSwitchVirtualInterfacesProxyClient;
    const auto vlan = &Factory::CreateZarnUboSwitchVlanProxyClient;
    // The expected text for one file and for a source/destination pair is built once and shared by
    // every Config case that takes those same files.
    const std::string file = Arg("file", ConfigFileConverter::ToGenerated(s.file));
    const std::string srcDst = Args(
        {Arg("src", ConfigFileConverter::ToGenerated(s.file)), Arg("dst", ConfigFileConverter::ToGenerated(s.other))});
    const std::string ports = Arg("IfList", s.ports);
    const auto& vids = s.vids;
    const auto& vid = s.vid;
    const auto& domain = s.domain;

    // The arguments are picked to reach edges: empty lists, an empty description, VLAN ids 4095
    // and 0, a TTL of -1, PTP domains 127 and -1, a path with a space, and a 64-bit flag value
    // below the 32-bit range.
    return {
        {"Config", "ListConfigFile", Via(config, [&](auto& p) { p.ListConfigFile(h, Dto::ConfigType::Release); }),
         Arg("type", EnumConverter::ToGeneratedEnum(Dto::ConfigType::Release))},
        {"Config", "Reset", Via(config, [&](auto& p) { p.Reset(h); }), ""},
        {"Config", "LoadConfig", Via(config, [&](auto& p) { p.LoadConfig(h, s.file); }), file},
        {"Config", "LoadFactoryDefault", Via(config, [&](auto& p) { p.LoadFactoryDefault(h); }), ""},
        {"Config", "SaveRunningConfig2StartUpConfig",
         Via(config, [&](auto& p) { p.SaveRunningConfig2StartUpConfig(h); }), ""},
        {"Config", "BackupRunningConfig", Via(config, [&](auto& p) { p.BackupRunningConfig(h, s.file); }), file},
        {"Config", "SetConfigComment", Via(config, [&](auto& p) { p.SetConfigComment(h, s.file); }), file},
        {"Config", "GetConfigComment", Via(config, [&](auto& p) { p.GetConfigComment(h, s.file); }), file},
        {"Config", "GetCurrentConfig", Via(config, [&](auto& p) { p.GetCurrentConfig(h); }), ""},
        {"Config", "Copy", Via(config, [&](auto& p) { p.CopyConfig(h, s.file, s.other); }), srcDst},
        {"Config", "Delete", Via(config, [&](auto& p) { p.DeleteConfig(h, s.file); }), file},
        {"Config", "Rename", Via(config, [&](auto& p) { p.RenameConfig(h, s.file, s.other); }), srcDst},

        {"Ethernet", "Configure", Via(ethernet, [&](auto& p) { p.ConfigureEth(h, s.ethConfig, s.ports); }),
         Args({Arg("Config", EthConfigConverter::ToGenerated(s.ethConfig)), Arg("EthList", s.ports)})},
        {"Ethernet", "GetEthInfo", Via(ethernet, [&](auto& p) { p.GetEthInfo(h, {}); }),
         Arg("EthList", std::vector<std::string>{})},
        {"Ethernet", "GetHardwareDesc", Via(ethernet, [&](auto& p) { p.GetHardwareDesc(h); }), ""},

        {"GeneralPurpose", "GetVersion", Via(general, [&](auto& p) { p.GetVersion(h, Dto::ModuleVersion::Package); }),
         Arg("mod", EnumConverter::ToGeneratedEnum(Dto::ModuleVersion::Package))},
        {"GeneralPurpose", "GetUniqueId", Via(general, [&](auto& p) { p.GetUniqueId(h); }), ""},
        {"GeneralPurpose", "BoardUpdater", Via(general, [&](auto& p) { p.BoardUpdater(h, "/data/fw 1.bin"); }),
         Arg("updateFilePath", std::string("/data/fw 1.bin"))},
        {"GeneralPurpose", "Reboot", Via(general, [&](auto& p) { p.Reboot(h); }), ""},
        {"GeneralPurpose", "DumpCurrentConfigToLog", Via(general, [&](auto& p) { p.DumpCurrentConfigToLog(h); }), ""},
        {"GeneralPurpose", "DumpCurrentConfig", Via(general, [&](auto& p) { p.DumpCurrentConfig(h); }), ""},
        {"GeneralPurpose", "GetUserFlags", Via(general, [&](auto& p) { p.GetUserFlags(h); }), ""},
        {"GeneralPurpose", "SetUserFlags", Via(general, [&](auto& p) { p.SetUserFlags(h, -5000000000LL); }),
         Arg("Flags", -5000000000LL)},

        {"HwMonitoring", "CageTemperatures", Via(hw, [&](auto& p) { p.CageTemperatures(h); }), ""},
        {"HwMonitoring", "FanSpeed", Via(hw, [&](auto& p) { p.FanSpeed(h); }), ""},
        {"HwMonitoring", "PSUVoltage", Via(hw, [&](auto& p) { p.PSUVoltage(h); }), ""},
        {"HwMonitoring", "PicVersion", Via(hw, [&](auto& p) { p.PicVersion(h); }), ""},
        {"HwMonitoring", "BoardInfo", Via(hw, [&](auto& p) { p.BoardInfo(h); }), ""},
        {"HwMonitoring", "SystemTemperatures", Via(hw, [&](auto& p) { p.SystemTemperatures(h); }), ""},
        {"HwMonitoring", "CageStatus", Via(hw, [&](auto& p) { p.CageStatus(h); }), ""},

        {"Interfaces", "GetIfList", Via(ifs, [&](auto& p) { p.GetIfList(h); }), ""},
        {"Interfaces", "GetInfo", Via(ifs, [&](auto& p) { p.GetIfInfo(h, s.ports); }), ports},
        {"Interfaces", "GetCnt", Via(ifs, [&](auto& p) { p.GetEthCnt(h, s.ports); }), ports},
        {"Interfaces", "GetStats", Via(ifs, [&](auto& p) { p.GetEthStats(h, s.ports); }), ports},
        {"Interfaces", "GetMainMacAddr", Via(ifs, [&](auto& p) { p.GetMainMacAddr(h); }), ""},
        {"Interfaces", "GetMacAddr", Via(ifs, [&](auto& p) { p.GetMacAddr(h, s.ports); }), ports},
        {"Interfaces", "SetDescription", Via(ifs, [&](auto& p) { p.SetIfDescription(h, "eth1/1", ""); }),
         Args({Arg("IfName", std::string("eth1/1")), Arg("Description", std::string())})},
        {"Interfaces", "SetStatus", Via(ifs, [&](auto& p) { p.SetIfStatus(h, s.ports, Dto::IfStatus::Disabled); }),
         Args({ports, Arg("status", EnumConverter::ToGeneratedEnum(Dto::IfStatus::Disabled))})},
        {"Interfaces", "SetVID", Via(ifs, [&](auto& p) { p.SetVID(h, s.ports, vid); }), Args({ports, Arg("vid", vid)})},
        {"Interfaces", "SetIpConfig", Via(ifs, [&](auto& p) { p.SetIpConfig(h, "eth2/1", s.ipConfig); }),
         Args({Arg("IfName", std::string("eth2/1")), Arg("IfIp", IfIpConfigConverter::ToGenerated(s.ipConfig))})},
        {"Interfaces", "AddToVlan", Via(ifs, [&](auto& p) { p.AddToVlan(h, s.ports, 4095); }),
         Args({ports, Arg("vid", std::int16_t(4095))})},
        {"Interfaces", "RemoveFromVlan", Via(ifs, [&](auto& p) { p.RemoveFromVlan(h, s.ports, 0); }),
         Args({ports, Arg("vid", std::int16_t(0))})},
        {"Interfaces", "Delete", Via(ifs, [&](auto& p) { p.DeleteIfs(h, {}); }),
         Arg("IfList", std::vector<std::string>{})},
        {"Interfaces", "DeleteAll", Via(ifs, [&](auto& p) { p.DeleteAllIfs(h); }), ""},

        {"LagIf", "Configure", Via(lag, [&](auto& p) { p.ConfigureLag(h, "lag-1", s.ports); }),
         Args({Arg("lagName", std::string("lag-1")), Arg("EthList", s.ports)})},

        {"LLDP", "SetConfig", Via(lldp, [&](auto& p) { p.SetLldpConfig(h, s.lldp); }),
         Arg("config", LldpConfigConverter::ToGenerated(s.lldp))},
        {"LLDP", "GetConfig", Via(lldp, [&](auto& p) { p.GetLldpConfig(h); }), ""},
        {"LLDP", "GetInfo", Via(lldp, [&](auto& p) { p.GetLldpInfo(h); }), ""},

        {"McRoute", "Add", Via(mc, [&](auto& p) { p.AddRoute(h, s.route, "user-a", false, 0); }),
         Args({Arg("route", McRouteConverter::ToGenerated(s.route)), Arg("UserId", std::string("user-a")),
               Arg("Persistent", false), Arg("TTL", std::int16_t(0))})},
        {"McRoute", "KeepAlive", Via(mc, [&](auto& p) { p.KeepAlive(h, {}); }),
         Arg("UserIdList", std::vector<std::string>{})},
        {"McRoute", "SetDescription", Via(mc, [&](auto& p) { p.SetRouteDescription(h, s.route.Key, "camera 4"); }),
         Args({Arg("route", McRouteKeyConverter::ToGenerated(s.route.Key)),
               Arg("Description", std::string("camera 4"))})},
        {"McRoute", "DeleteByRoute",
         Via(mc,
             [&](auto& p) {
                 // The same route is passed twice, and the expectation lists two identical
                 // records, so duplicates must reach the wire without being merged.
                 p.DeleteByRoute(h, {s.route, s.route}, "user-b");
             }),
         Args({Arg("routeList", McRouteConverter::ToGenerated(std::vector<Dto::McRoute>{s.route, s.route})),
               Arg("UserId", std::string("user-b"))})},
        {"McRoute", "DeleteByUserId", Via(mc, [&](auto& p) { p.DeleteByUserId(h, s.users); }),
         Arg("UserIdList", s.users)},
        {"McRoute", "DeleteAll", Via(mc, [&](auto& p) { p.DeleteAllRoutes(h); }), ""},
        {"McRoute", "GetAllRoutes", Via(mc, [&](auto& p) { p.GetAllRoutes(h); }), ""},

        {"Mirroring", "Add", Via(mirror, [&](auto& p) { p.AddMirroringSession(h, s.session); }),
         Arg("desciption", MirroringSessionConverter::ToGenerated(s.session))},
        {"Mirroring", "Delete", Via(mirror, [&](auto& p) { p.DeleteMirroringSession(h, "mirror-1"); }),
         Arg("name", std::string("mirror-1"))},
        {"Mirroring", "DeleteAll", Via(mirror, [&](auto& p) { p.DeleteAllMirroringSessions(h); }), ""},
        {"Mirroring", "GetAll", Via(mirror, [&](auto& p) { p.GetAllMirroringSessions(h); }), ""},

        {"Natting", "Add", Via(natting, [&](auto& p) { p.AddNatting(h, s.nat); }),
         Arg("nat", NatConverter::ToGenerated(s.nat))},
        {"Natting", "Delete", Via(natting, [&](auto& p) { p.DeleteNatting(h, "nat-1"); }),
         Arg("natName", std::string("nat-1"))},
        {"Natting", "AddFlow", Via(natting, [&](auto& p) { p.AddFlow(h, s.flow, "user-a", true, -1); }),
         Args({Arg("route", NatFlowConverter::ToGenerated(s.flow)), Arg("UserId", std::string("user-a")),
               Arg("Persistent", true), Arg("TTL", std::int16_t(-1))})},
        {"Natting", "DeleteByFlow", Via(natting, [&](auto& p) { p.DeleteNattingByFlow(h, {}, "user-a"); }),
         Args({Arg("routeList", std::vector<QorSwitchApi::NatFlow_t>{}), Arg("UserId", std::string("user-a"))})},
        {"Natting", "DeleteByUserId", Via(natting, [&](auto& p) { p.DeleteNattingByUserId(h, s.users); }),
         Arg("UserIdList", s.users)},
        {"Natting", "DeleteAllFlows", Via(natting, [&](auto& p) { p.DeleteAllFlows(h); }), ""},
        {"Natting", "DeleteAll", Via(natting, [&](auto& p) { p.DeleteAllNatting(h); }), ""},
        {"Natting", "KeepAlive", Via(natting, [&](auto& p) { p.KeepNattingAlive(h, s.users); }),
         Arg("UserIdList", s.users)},
        {"Natting", "GetInfos", Via(natting, [&](auto& p) { p.GetNattingInfos(h); }), ""},

        {"PrsIf", "Configure", Via(prs, [&](auto& p) { p.ConfigurePrs(h, "prs-1", "eth1/1", "eth2/1"); }),
         Args({Arg("prsName", std::string("prs-1")), Arg("primaryIf", std::string("eth1/1")),
               Arg("secondaryIf", std::string("eth2/1"))})},
        {"PrsIf", "SetParam", Via(prs, [&](auto& p) { p.SetPrsParam(h, {"prs-1"}, s.prsParam); }),
         Args({Arg("prsList", std::vector<std::string>{"prs-1"}),
               Arg("param", PrsParamConverter::ToGenerated(s.prsParam))})},
        {"PrsIf", "GetParam", Via(prs, [&](auto& p) { p.GetPrsParam(h, {}); }),
         Arg("prsList", std::vector<std::string>{})},
        {"PrsIf", "GetStatus", Via(prs, [&](auto& p) { p.GetPrsStatus(h, {"prs-1"}); }),
         Arg("prsList", std::vector<std::string>{"prs-1"})},
        {"PrsIf", "ForcePath", Via(prs, [&](auto& p) { p.ForcePrsPath(h, {"prs-1"}, Dto::PrsPath::Secondary); }),
         Args({Arg("prsList", std::vector<std::string>{"prs-1"}),
               Arg("path", EnumConverter::ToGeneratedEnum(Dto::PrsPath::Secondary))})},
        {"PrsIf", "Reset", Via(prs, [&](auto& p) { p.ResetPrs(h, {"prs-1"}); }),
         Arg("prsList", std::vector<std::string>{"prs-1"})},

        {"PTP", "SetConfig", Via(ptp, [&](auto& p) { p.SetPTPConfig(h, s.ptp); }),
         Arg("config", PTPConfigConverter::ToGenerated(s.ptp))},
        {"PTP", "AddInterfaces", Via(ptp, [&](auto& p) { p.AddInterfaces(h, domain, s.ports); }),
         Args({Arg("Domain", domain), ports})},
        {"PTP", "RemoveInterfaces", Via(ptp, [&](auto& p) { p.RemoveInterfaces(h, 127, {}); }),
         Args({Arg("Domain", std::int8_t(127)), Arg("IfList", std::vector<std::string>{})})},
        {"PTP", "DelConfig", Via(ptp, [&](auto& p) { p.DelPTPConfig(h, -1); }), Arg("Domain", std::int8_t(-1))},
        {"PTP", "GetConfig", Via(ptp, [&](auto& p) { p.GetPTPConfig(h); }), ""},

        {"VirtualInterfaces", "Configure", Via(vi, [&](auto& p) { p.ConfigureVI(h, "vi-1", s.ipConfig, vid); }),
         Args({Arg("interfaceName", std::string("vi-1")), Arg("ipConfig", IfIpConfigConverter::ToGenerated(s.ipConfig)),
               Arg("vid", vid)})},

        {"Vlan", "Add", Via(vlan, [&](auto& p) { p.AddVlan(h, 4095, s.vlanProp); }),
         Args({Arg("VlanId", std::int16_t(4095)), Arg("prop", VlanPropConverter::ToGenerated(s.vlanProp))})},
        {"Vlan", "SetProperties", Via(vlan, [&](auto& p) { p.SetVlanProperties(h, vid, s.vlanProp); }),
         Args({Arg("VlanId", vid), Arg("prop", VlanPropConverter::ToGenerated(s.vlanProp))})},
        {"Vlan", "Delete", Via(vlan, [&](auto& p) { p.DeleteVlans(h, vids); }), Arg("VlanIdList", vids)},
        {"Vlan", "DeleteAll", Via(vlan, [&](auto& p) { p.DeleteAllVlans(h); }), ""},
        {"Vlan", "GetDesc", Via(vlan, [&](auto& p) { p.GetVlanDesc(h); }), ""},
    };
}

class ProxyJournalTest : public testing::Test
{
protected:
    SwitchBackendStandIn m_standIn;
    std::unique_ptr<Factory> m_factory = FactoryFor(m_standIn);
    Samples m_samples;
};

TEST_F(ProxyJournalTest, EveryOperationReachesItsWireOperationWithItsArguments)
{
    // Every operation sends the same header first, so its expected text is computed once and put
    // in front of each case's arguments.
    const std::string header = Arg("header", HeaderConverter::ToGenerated(m_samples.header));
    for (const auto& entry : AllOperations(m_samples))
    {
        SCOPED_TRACE(entry.service + "." + entry.method);
        // The sequence of the last record before the call is handed to Journal, and exactly one
        // record is expected back, so each case checks only the call it made. When the journal is
        // still empty, 0 is passed instead.
        const auto before = m_standIn.Control().LastCall();
        try
        {
            entry.call(*m_factory);
        }
        catch (const DomainException&)
        {
            // A refusal by the stand-in's state still shows the call in the journal.
        }
        const auto calls = m_standIn.Control().Journal(before ? before->sequence : 0);
        // ASSERT ends the test on the first case that journals zero or several calls, before
        // calls[0] is read.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].service, entry.service);
        EXPECT_EQ(calls[0].method, entry.method);
        // An operation without arguments journals only the header. Any other operation journals
        // the header, then ", ", then its own arguments.
        EXPECT_EQ(calls[0].arguments, entry.arguments.empty() ? header : header + ", " + entry.arguments);
    }
}

TEST_F(ProxyJournalTest, EveryOperationTurnsARefusalIntoADomainException)
{
    // The same table runs again. Each case arms a fault only for its own service and wire method,
    // with the fault code 9 and a text naming the method.
    for (const auto& entry : AllOperations(m_samples))
    {
        SCOPED_TRACE(entry.service + "." + entry.method);
        const std::string text = "refused " + entry.method;
        // FaultSpec::Fault(9, text).Only(1) is armed right before the single call of this case.
        m_standIn.Control().SetFault(entry.service, entry.method, FaultSpec::Fault(9, text).Only(1));
        try
        {
            entry.call(*m_factory);
            // ADD_FAILURE records the miss but lets the loop go on, so one operation that does not
            // throw does not hide the results of the rest.
            ADD_FAILURE() << "no exception";
        }
        catch (const DomainException& failure)
        {
            // The test requires wire fault code 9 to arrive as ErrorCode::OutOfRange.
            EXPECT_EQ(failure.Code(), ErrorCode::OutOfRange);
            // what() returns a C string, and comparing it with a std::string compares the
            // contents, so the refusal text must reach the caller unchanged.
            EXPECT_EQ(failure.what(), text);
        }
    }
}

// Opens the proxy and hands it back, so creation and Open fit in one expression in the test below.
template <typename Proxy>
Proxy Opened(Proxy proxy)
{
    proxy->Open();
    return proxy;
}

TEST_F(ProxyJournalTest, ValuesComeBackAsTheBackendHoldsThem)
{
    const auto& h = m_samples.header;

    auto general = Opened(m_factory->CreateZarnUboSwitchGeneralPurposeProxyClient());
    // -5000000000 does not fit in 32 bits, so reading it back checks that all 64 bits survive the
    // round trip.
    general->SetUserFlags(h, -5000000000LL);
    EXPECT_EQ(general->GetUserFlags(h), -5000000000LL);

    auto routes = Opened(m_factory->CreateZarnUboSwitchMcRouteProxyClient());
    // The second route differs in VLAN id and has no description, so reading it back checks that
    // an absent optional field stays absent.
    Dto::McRoute second = m_samples.route;
    second.Key.VlanId = 13;
    second.Description.Reset();
    routes->AddRoute(h, m_samples.route, "user-a", true, 30);
    routes->AddRoute(h, second, "user-b", false, 0);
    // The expected order is the order of the two AddRoute calls.
    const auto allRoutes = routes->GetAllRoutes(h);
    ASSERT_EQ(allRoutes.size(), 2u);
    EXPECT_EQ(allRoutes[0], m_samples.route) << allRoutes[0].ToString() << " / " << m_samples.route.ToString();
    EXPECT_EQ(allRoutes[1], second) << allRoutes[1].ToString() << " / " << second.ToString();
    // Adding the first route again: if it throws, the code must be AlreadyInUse; if it does not
    // throw, nothing is checked here.
    try
    {
        routes->AddRoute(h, m_samples.route, "user-a", true, 30);
    }
    catch (const DomainException& failure)
    {
        EXPECT_EQ(failure.Code(), ErrorCode::AlreadyInUse) << failure.what();
    }

    auto mirroring = Opened(m_factory->CreateZarnUboSwitchMirroringProxyClient());
    mirroring->AddMirroringSession(h, m_samples.session);
    const auto sessions = mirroring->GetAllMirroringSessions(h);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0], m_samples.session);

    // Only Domain, including its negative value, and ClockMode are compared after the PTP config
    // is read back.
    auto ptp = Opened(m_factory->CreateZarnUboSwitchPTPProxyClient());
    ptp->SetPTPConfig(h, m_samples.ptp);
    const auto ptpConfigs = ptp->GetPTPConfig(h);
    ASSERT_EQ(ptpConfigs.size(), 1u);
    EXPECT_EQ(ptpConfigs[0].Domain, m_samples.ptp.Domain);
    EXPECT_EQ(ptpConfigs[0].ClockMode, m_samples.ptp.ClockMode);

    auto lldp = Opened(m_factory->CreateZarnUboSwitchLLDPProxyClient());
    // Only TTL is set on this config and only TTL is compared, so the other fields are not part of
    // this check.
    Dto::LldpConfig ttlOnly;
    ttlOnly.TTL = 60;
    lldp->SetLldpConfig(h, ttlOnly);
    const Dto::LldpConfig lldpConfig = lldp->GetLldpConfig(h);
    EXPECT_EQ(lldpConfig.TTL, ttlOnly.TTL);

    auto nat = Opened(m_factory->CreateZarnUboSwitchNattingProxyClient());
    nat->AddNatting(h, m_samples.nat);
    const Dto::NattingInfo natInfo = nat->GetNattingInfos(h);
    ASSERT_EQ(natInfo.Nats.size(), 1u);
    EXPECT_EQ(natInfo.Nats[0], m_samples.nat);

    auto interfaces = Opened(m_factory->CreateZarnUboSwitchInterfacesProxyClient());
    EXPECT_EQ(interfaces->GetIfList(h).size(), 48u);
    const auto macs = interfaces->GetMacAddr(h, m_samples.ports);
    EXPECT_EQ(macs.size(), 2u);
    // The counters are looked up by interface name, so each port asked for must appear as a key.
    const auto counters = interfaces->GetEthCnt(h, m_samples.ports);
    EXPECT_EQ(counters.count("eth1/1"), 1u);
}

} // namespace
