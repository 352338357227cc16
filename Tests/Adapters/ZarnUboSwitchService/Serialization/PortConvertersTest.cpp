/*
 * Checks that the port converters turn each port record into its generated QorSwitchApi struct and
 * back without loss. Each record is run through `ExpectRoundTrips`, which takes cases of input,
 * expected result and an optional check on the wire struct, or through direct
 * `ToGenerated`/`FromGenerated` calls. When reading, a wire field counts only if its `__isset`
 * flag is marked. An enum that arrives unmarked becomes `Unknown`. Maps keep their keys, and
 * vectors keep their order and duplicates. Optional texts keep the difference between unset and
 * empty.
 */
#include "ConverterTestSupport.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthCntConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthStatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwDescConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsParamConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsStateConverter.h"

namespace
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using namespace ConverterTest;
namespace W = QorSwitchApi;

// Lists pointers to all thirty counters of an `EthCnt` in one fixed order, so tests can fill or
// address them by index. Index 23 is `NbOfCrcErrorEvents`.
std::vector<std::int64_t*> Counters(Dto::EthCnt& c)
{
    return {&c.NbOfGoodOctetsReceived,
            &c.NbOfBadOctetsReceived,
            &c.NbOfFrameNotTransmitted,
            &c.NbOfGoodPacketsBroadcast,
            &c.NbOfGoodPacketsMulticast,
            &c.NbOfGoodPackets64Bytes,
            &c.NbOfGoodPackets65to127Bytes,
            &c.NbOfGoodPackets128to255Bytes,
            &c.NbOfGoodPackets256to511Bytes,
            &c.NbOfGoodPackets512to1023Bytes,
            &c.NbOfGoodPackets1024toMaxBytes,
            &c.NbOfGoodOctectsSent,
            &c.NbOfPacketsDropDueCollision,
            &c.NbOfGoodMulticastPacketsSent,
            &c.NbOfGoodBroadcastPacketsSent,
            &c.NbOfGoodFlowControlFrameSent,
            &c.NbOfGoodFlowControlFrameReceived,
            &c.NbOfInternalDropPacketsBW,
            &c.NbOfPacketsSizeLess64BytesReceived,
            &c.NbOfFragmentedPacketsReceived,
            &c.NbOfOversizedPacketsReceived,
            &c.NbOfJabberPacketsReceived,
            &c.NbOfReceivedErrorFromMac,
            &c.NbOfCrcErrorEvents,
            &c.NbOfMacCollision,
            &c.NbOfLateMacCollision,
            &c.NbOfGoodUnicastFrameReceived,
            &c.NbOfGoodUnicastFrameSent,
            &c.NbOfValidFrameSentHalfDupWithCollision,
            &c.NbOfValidFrameSentHalfDupWithOutCollision};
}

// Numbers the counters consecutively from `first`, so no two fields share a value and a counter
// copied into a neighbouring field breaks equality. For example, 1000 gives 1000..1029 and -40
// gives -40..-11, which also covers negative counts.
Dto::EthCnt CountersFrom(const std::string& name, std::int64_t first)
{
    Dto::EthCnt counters;
    counters.EthName = name;
    for (auto* counter : Counters(counters))
    {
        *counter = first++;
    }
    return counters;
}

TEST(PortConvertersTest, EveryCounterLandsInItsOwnPlaceAndMapsKeepTheirKeys)
{
    const auto a = CountersFrom("a", 1000);
    const auto b = CountersFrom("b", -40);
    // Straight conversion both ways, without the helper, must give the same record back.
    EXPECT_TRUE(a == EthCntConverter::FromGenerated(EthCntConverter::ToGenerated(a)));
    ExpectRoundTrips<EthCntConverter>(std::vector<RoundTrip<Dto::EthCnt, W::EthCnt_t>>{{"thirty counters", a, a}});

    // Only fields marked in `__isset` are read. `NbOfMacCollision` holds 5 but is unmarked, so the
    // expected record leaves it at its default.
    W::EthCnt_t crcOnly;
    crcOnly.EthName = "eth0";
    crcOnly.__isset.EthName = true;
    crcOnly.NbOfCrcErrorEvents = 77;
    crcOnly.__isset.NbOfCrcErrorEvents = true;
    crcOnly.NbOfMacCollision = 5; // not marked set
    Dto::EthCnt expected;
    expected.EthName = "eth0";
    *Counters(expected)[23] = 77;
    EXPECT_TRUE(expected == EthCntConverter::FromGenerated(crcOnly));

    // "eth1" maps to an empty vector, which must still appear on the wire as a key with no
    // entries.
    const std::map<std::string, std::vector<Dto::EthCnt>> perPort{{"eth2", {a, b}}, {"eth1", {}}};
    const auto onWire = EthCntConverter::ToGenerated(perPort);
    ASSERT_EQ(2u, onWire.size());
    // The wire map is ordered by key, so "eth1" comes before "eth2" even though it was listed
    // second.
    EXPECT_EQ("eth1", onWire.begin()->first);
    EXPECT_TRUE(onWire.begin()->second.empty());
    ASSERT_EQ(2u, onWire.at("eth2").size());
    EXPECT_EQ("a", onWire.at("eth2")[0].EthName);
    EXPECT_EQ("b", onWire.at("eth2")[1].EthName);
    EXPECT_TRUE(perPort == EthCntConverter::FromGenerated(onWire));
    // An empty map converts to an empty wire map.
    EXPECT_TRUE(EthCntConverter::ToGenerated(std::map<std::string, std::vector<Dto::EthCnt>>()).empty());

    // A negative `RxSpeed` and a default record in the same vector check that signed values and
    // default entries survive the map round trip.
    Dto::EthStat stat;
    stat.EthName = "eth3";
    stat.TxSpeed = 1;
    stat.RxSpeed = -2;
    const std::map<std::string, std::vector<Dto::EthStat>> stats{{"eth3", {stat, Dto::EthStat()}}};
    EXPECT_TRUE(stats == EthStatConverter::FromGenerated(EthStatConverter::ToGenerated(stats)));
}

TEST(PortConvertersTest, PortEnumsGoThroughTheirTablesAndMissingOnesAreUnknown)
{
    Dto::EthConfig config;
    config.Mode = Dto::EthMode::KR4;
    config.Speed = Dto::EthSpeed::S100G;
    config.FecType = Dto::EthFecType::Disable;
    // The wire check confirms that each enum value maps to the wire enum of the same name.
    ExpectRoundTrips<EthConfigConverter>(std::vector<RoundTrip<Dto::EthConfig, W::EthConfig_t>>{
        {"config", config, config,
         [](const W::EthConfig_t& w)
         {
             EXPECT_EQ(W::EthMode_t::KR4, w.Mode);
             EXPECT_EQ(W::EthSpeed_t::S100G, w.Speed);
             EXPECT_EQ(W::EthFecType_t::Disable, w.FecType);
         }},
    });

    // Only `Mode` is marked, so `Speed` and `FecType` must read as `Unknown`, not as whatever
    // value the struct holds.
    W::EthConfig_t modeOnly;
    modeOnly.Mode = W::EthMode_t::SGMII;
    modeOnly.__isset.Mode = true;
    const auto received = EthConfigConverter::FromGenerated(modeOnly);
    EXPECT_EQ(Dto::EthMode::SGMII, received.Mode);
    EXPECT_EQ(Dto::EthSpeed::Unknown, received.Speed);
    EXPECT_EQ(Dto::EthFecType::Unknown, received.FecType);
    // On the way back, `Unknown` is written out and marked set for both enums, so these enum
    // fields are always sent.
    const auto sentBack = EthConfigConverter::ToGenerated(received);
    EXPECT_EQ(W::EthSpeed_t::Unknown, sentBack.Speed);
    EXPECT_TRUE(sentBack.__isset.Speed);
    EXPECT_TRUE(sentBack.__isset.FecType);

    // A default wire struct must read as a default `EthInfo`.
    EXPECT_TRUE(Dto::EthInfo() == EthInfoConverter::FromGenerated(W::EthInfo_t()));
    Dto::EthInfo info;
    info.EthName = "eth7";
    info.Mode = Dto::EthMode::KR;
    info.Speed = Dto::EthSpeed::S25G;
    info.IsMainPhys = true;
    // A negative `NbPhys` checks that the signed value passes unchanged.
    info.NbPhys = -2;
    info.State = Dto::EthState::LinkUp;
    info.FailureSts = Dto::EthFailureSts::TrainingFailed;
    info.FecType = Dto::EthFecType::FC_FEC;
    // `FecType` and `FecTypeState` get different values, so swapping the two fields in the
    // converter shows up.
    info.FecTypeState = Dto::EthFecType::RS_FEC;
    ExpectRoundTrips<EthInfoConverter>(std::vector<RoundTrip<Dto::EthInfo, W::EthInfo_t>>{
        {"info", info, info,
         [](const W::EthInfo_t& w)
         {
             EXPECT_EQ(W::EthFecType_t::FC_FEC, w.FecType);
             EXPECT_EQ(W::EthFecType_t::RS_FEC, w.FecTypeState);
         }},
    });
    const std::vector<Dto::EthInfo> infos{info, Dto::EthInfo()};
    EXPECT_TRUE(infos == EthInfoConverter::FromGenerated(EthInfoConverter::ToGenerated(infos)));

    // A negative `Port` and a default record check signed values and order in the vector
    // conversion.
    Dto::HwDesc desc;
    desc.Port = -1;
    desc.NbSubPort = 4;
    const std::vector<Dto::HwDesc> descs{desc, Dto::HwDesc()};
    EXPECT_TRUE(descs == HwDescConverter::FromGenerated(HwDescConverter::ToGenerated(descs)));
}

// Builds an IP config for the cases. A null `mask` or `gateway` leaves that optional unset, while
// "" sets it to empty text. A missing `dhcp` leaves `Dhcp` unset.
Dto::IfIpConfig IpConfig(bool ipv6, const char* address, const char* mask, const char* gateway,
                         std::optional<bool> dhcp = std::nullopt)
{
    Dto::IfIpConfig config;
    config.Ip.bIpv6 = ipv6;
    config.Ip.Address = address;
    if (mask)
    {
        config.Ip.SubNetMask = std::string(mask);
    }
    if (gateway)
    {
        config.Ip.DefaultGateway = std::string(gateway);
    }
    if (dhcp)
    {
        config.Dhcp = *dhcp;
    }
    return config;
}

TEST(PortConvertersTest, IpConfigSpreadsTheAddressOverThreeWireAddresses)
{
    using Case = RoundTrip<Dto::IfIpConfig, W::IfIpConfig_t>;
    ExpectRoundTrips<IfIpConfigConverter>(std::vector<Case>{
        // Mask is always written, so a missing mask arrives as the empty text.
        {"no mask", IpConfig(false, "10.0.0.1", nullptr, nullptr), IpConfig(false, "10.0.0.1", "", nullptr),
         [](const W::IfIpConfig_t& w)
         {
             // Without a gateway or DHCP value, neither field is marked on the wire.
             EXPECT_FALSE(w.__isset.Gateway);
             EXPECT_FALSE(w.__isset.Dhcp);
         }},
        {"ipv6 with everything", IpConfig(true, "fe80::1", "ffff::", "fe80::fe", false),
         IpConfig(true, "fe80::1", "ffff::", "fe80::fe", false),
         [](const W::IfIpConfig_t& w)
         {
             // The IPv6 flag of the address is written onto the mask and gateway as well.
             EXPECT_TRUE(w.Ip.bIpv6);
             EXPECT_TRUE(w.Mask.bIpv6);
             EXPECT_TRUE(w.Gateway.bIpv6);
             EXPECT_EQ("fe80::fe", w.Gateway.Address);
         }},
        {"empty mask text", IpConfig(false, "1.2.3.4", "", nullptr, true),
         IpConfig(false, "1.2.3.4", "", nullptr, true)},
    });

    // The struct from `ToGenerated` leaves `Mask` unmarked with an empty address. Even so, the "no
    // mask" case above expects empty mask text after the trip.
    const auto sent = IfIpConfigConverter::ToGenerated(IpConfig(false, "10.0.0.1", nullptr, nullptr));
    EXPECT_TRUE(sent.__isset.Ip);
    EXPECT_FALSE(sent.__isset.Mask);
    EXPECT_EQ("", sent.Mask.Address);

    using FromCase = FromWire<W::IfIpConfig_t, Dto::IfIpConfig>;
    // Each case builds a wire struct by hand and gives the record it must read as.
    ExpectFromWire<IfIpConfigConverter>(std::vector<FromCase>{
        {"a peer's IPv6 flag on the mask is dropped",
         []
         {
             auto wire = IfIpConfigConverter::ToGenerated(IpConfig(false, "10.0.0.1", "255.0.0.0", nullptr));
             // The expected record is IPv4, so the mask's own IPv6 flag is ignored and only the
             // address's flag counts.
             wire.Mask.bIpv6 = true;
             return wire;
         },
         IpConfig(false, "10.0.0.1", "255.0.0.0", nullptr)},
        {"mask marked set without its address",
         []
         {
             auto wire = IfIpConfigConverter::ToGenerated(IpConfig(false, "10.0.0.1", "255.0.0.0", nullptr));
             // A mask whose address is not marked reads as no mask at all.
             wire.Mask.__isset.Address = false;
             return wire;
         },
         IpConfig(false, "10.0.0.1", nullptr, nullptr)},
        {"nothing marked set", [] { return W::IfIpConfig_t(); }, Dto::IfIpConfig()},
    });
}

TEST(PortConvertersTest, InterfaceInfoListsAndOptionalIpConfig)
{
    // A lag interface with a negative VLAN id and duplicate entries in both lists. The expected
    // record is equal, so duplicates and order are kept.
    Dto::IfInfo info;
    info.Type = Dto::IfType::BasicLag;
    info.Status = Dto::IfStatus::Enabled;
    info.Vid = -100;
    info.Description = "uplink";
    info.MacAddr = "00:11:22:33:44:55";
    info.Vlan = {10, 20, 10};
    info.IfList = {"eth1", "eth2", "eth1"};
    auto withIp = info;
    withIp.IpConfig = IpConfig(false, "10.1.1.1", "255.255.0.0", "10.1.0.1", true);

    using Case = RoundTrip<Dto::IfInfo, W::IfInfo_t>;
    ExpectRoundTrips<IfInfoConverter>(std::vector<Case>{
        {"without ip config", info, info,
         [](const W::IfInfo_t& w)
         {
             // Without an IP config, the `IpConfig` field stays unmarked on the wire.
             EXPECT_FALSE(w.__isset.IpConfig);
             EXPECT_EQ(W::IfType_t::BasicLag, w.Type);
         }},
        {"with ip config", withIp, withIp},
        {"empty lists still travel", Dto::IfInfo(), Dto::IfInfo(),
         [](const W::IfInfo_t& w) { EXPECT_TRUE(w.__isset.Vlan); }},
    });
    // Straight from `ToGenerated`, empty lists are unmarked. The "empty lists still travel" check
    // above still sees `Vlan` marked, so the lists are written although not marked set.
    const auto empty = IfInfoConverter::ToGenerated(Dto::IfInfo());
    EXPECT_FALSE(empty.__isset.Vlan);
    EXPECT_FALSE(empty.__isset.IfList);

    // The map holds a default record beside a full one. Both keys must come back with their
    // records.
    const std::map<std::string, Dto::IfInfo> perName{{"lag1", withIp}, {"eth0", Dto::IfInfo()}};
    EXPECT_TRUE(perName == IfInfoConverter::FromGenerated(IfInfoConverter::ToGenerated(perName)));
}

TEST(PortConvertersTest, LldpRecords)
{
    Dto::LldpConfig ttlOnly;
    ttlOnly.TTL = 120;
    Dto::LldpConfig full;
    full.SystemName = std::string("sw");
    // An empty `SystemDescr` must come back as empty text, not as unset. `TTL` is -1 to cover
    // negative values.
    full.SystemDescr = std::string("");
    full.ManagementIP = std::string("10.0.0.2");
    full.ChassisId = std::string("c");
    full.TTL = -1;
    ExpectRoundTrips<LldpConfigConverter>(std::vector<RoundTrip<Dto::LldpConfig, W::lldpConfig_t>>{
        {"ttl only", ttlOnly, ttlOnly,
         [](const W::lldpConfig_t& w)
         {
             // Only `TTL` is set in the record, so it is the only field marked on the wire.
             EXPECT_TRUE(w.__isset.TTL);
             EXPECT_FALSE(w.__isset.SystemName || w.__isset.SystemDescr || w.__isset.ManagementIP ||
                          w.__isset.ChassisId);
         }},
        {"every field, an empty text too", full, full},
        {"nothing", Dto::LldpConfig(), Dto::LldpConfig()},
    });

    Dto::LldpInfo info;
    info.IfName = "eth4";
    // Keys include 127 and -1, the top of and below zero in a signed 8-bit range.
    info.Tlv = {{127, "custom"}, {-1, "raw"}, {5, "name"}};
    ExpectRoundTrips<LldpInfoConverter>(std::vector<RoundTrip<Dto::LldpInfo, W::lldpInfo_t>>{
        {"keys as plain numbers", info, info,
         [](const W::lldpInfo_t& w)
         {
             // Collects the wire map's keys in order. They come out sorted as signed 8-bit
             // numbers: -1, 5, 127.
             std::vector<std::int8_t> keys;
             for (const auto& entry : w.Tlv)
             {
                 keys.push_back(entry.first);
             }
             EXPECT_EQ((std::vector<std::int8_t>{-1, 5, 127}), keys);
         }},
        {"no tlv", Dto::LldpInfo(), Dto::LldpInfo()},
    });
    // An empty `Tlv` leaves the field unmarked.
    EXPECT_FALSE(LldpInfoConverter::ToGenerated(Dto::LldpInfo()).__isset.Tlv);
    const std::vector<Dto::LldpInfo> infos{info, Dto::LldpInfo()};
    EXPECT_TRUE(infos == LldpInfoConverter::FromGenerated(LldpInfoConverter::ToGenerated(infos)));
}

// `withDefaults` lists what unsent fields become after the trip: auto switching and auto revert
// on, clock `_3ms33`, no start on PRS, and 5000 before testing the other path. An unsent ageing
// threshold becomes 3.
TEST(PortConvertersTest, PrsParamFieldsLeftOutArriveAsTheDeclaredDefaults)
{
    Dto::PrsParam agingOnly;
    agingOnly.agingThreshold = 7;
    Dto::PrsParam withDefaults;
    withDefaults.enAutoSwitching = true;
    withDefaults.agingThreshold = 7;
    withDefaults.clockSource = Dto::PrsClock::_3ms33;
    withDefaults.enAutoRevertOP = true;
    withDefaults.canStartOnPrs = false;
    withDefaults.timeBeforeTestOtherPath = 5000;
    Dto::PrsParam full;
    full.enAutoSwitching = false;
    full.agingThreshold = -3;
    full.clockSource = Dto::PrsClock::_0ms10;
    full.enAutoRevertOP = false;
    full.canStartOnPrs = true;
    full.timeBeforeTestOtherPath = 1;

    // Only the field set in the record is marked on the wire.
    const auto sent = PrsParamConverter::ToGenerated(agingOnly);
    EXPECT_TRUE(sent.__isset.agingThreshold);
    EXPECT_FALSE(sent.__isset.enAutoSwitching || sent.__isset.clockSource || sent.__isset.enAutoRevertOP ||
                 sent.__isset.canStartOnPrs || sent.__isset.timeBeforeTestOtherPath);
    // Read straight from the struct, without the helper's trip, the record comes back as sent,
    // with no defaults filled in.
    EXPECT_TRUE(agingOnly == PrsParamConverter::FromGenerated(sent));

    using Case = RoundTrip<Dto::PrsParam, W::PrsParam_t>;
    ExpectRoundTrips<PrsParamConverter>(std::vector<Case>{
        {"only the ageing threshold sent", agingOnly, withDefaults},
        {"nothing sent", Dto::PrsParam(),
         With<Dto::PrsParam>(
             [&](auto& p)
             {
                 p = withDefaults;
                 p.agingThreshold = 3;
             })},
        {"every field", full, full},
    });

    const std::map<std::string, Dto::PrsParam> perName{{"prs2", full}, {"prs1", agingOnly}};
    EXPECT_TRUE(perName == PrsParamConverter::FromGenerated(PrsParamConverter::ToGenerated(perName)));

    // `Unknown` is a real state in this map and must keep its own wire value.
    const std::map<std::string, Dto::PrsState> states{{"prs1", Dto::PrsState::IsOnWorkingPath},
                                                      {"prs2", Dto::PrsState::Unknown}};
    const auto wireStates = PrsStateConverter::ToGenerated(states);
    EXPECT_EQ(W::PrsState_t::IsOnWorkingPath, wireStates.at("prs1"));
    EXPECT_EQ(W::PrsState_t::Unknown, wireStates.at("prs2"));
    EXPECT_TRUE(states == PrsStateConverter::FromGenerated(wireStates));
}

} // namespace
