/*
 * Checks the traffic converters (multicast routes, mirroring, NAT, PTP and VLAN records) between
 * their records and the generated QorSwitchApi structs. Cases go through `ExpectRoundTrips` or
 * direct `ToGenerated`/`FromGenerated` calls. IP addresses inside these records carry only their
 * IPv6 flag and text, so masks and gateways are dropped. Fields unmarked in `__isset` are ignored
 * when reading. Vectors keep order and duplicates.
 */
#include "ConverterTestSupport.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteKeyConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/MirroringSessionConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatFlowConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NattingInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PTPConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanDescConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanPropConverter.h"

namespace
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using namespace ConverterTest;
namespace W = QorSwitchApi;

// Builds an address. With `withMaskAndGateway`, it adds a fixed mask and gateway, which these
// converters are expected to drop.
Dto::IPAddress Address(bool ipv6, const char* text, bool withMaskAndGateway = false)
{
    Dto::IPAddress address;
    address.bIpv6 = ipv6;
    address.Address = text;
    if (withMaskAndGateway)
    {
        address.SubNetMask = std::string("255.255.255.0");
        address.DefaultGateway = std::string("10.0.0.254");
    }
    return address;
}

// Mixes an IPv4 source with an IPv6 destination and uses a negative VLAN id, so a swap of flags or
// a sign error shows.
Dto::McRouteKey Key(bool withMaskAndGateway)
{
    Dto::McRouteKey key;
    key.IpSrc = Address(false, "10.0.0.1", withMaskAndGateway);
    key.IpDst = Address(true, "ff02::1", withMaskAndGateway);
    key.VlanId = -7;
    return key;
}

TEST(TrafficConvertersTest, MulticastRoutes)
{
    // The input carries masks and gateways, but the expected key has neither.
    ExpectRoundTrips<McRouteKeyConverter>(std::vector<RoundTrip<Dto::McRouteKey, W::McRouteKey_t>>{
        {"mask and gateway of the addresses dropped", Key(true), Key(false)},
    });
    // The struct still holds -7, but with `VlanId` unmarked the key reads 0.
    W::McRouteKey_t noVlan = McRouteKeyConverter::ToGenerated(Key(false));
    noVlan.__isset.VlanId = false;
    EXPECT_EQ(0, McRouteKeyConverter::FromGenerated(noVlan).VlanId);

    Dto::McRoute bare;
    Dto::McRoute route;
    route.Key = Key(false);
    route.IfList = {"eth1", "eth2"};
    // An empty description is a set value and must not turn into unset.
    route.Description = std::string("");
    using Case = RoundTrip<Dto::McRoute, W::McRoute_t>;
    ExpectRoundTrips<McRouteConverter>(std::vector<Case>{
        {"no description, no names", bare, bare,
         [](const W::McRoute_t& w)
         {
             EXPECT_FALSE(w.__isset.Description);
             EXPECT_TRUE(w.__isset.IfList); // written although not marked set
         }},
        {"empty description held", route, route},
    });
    // Straight from `ToGenerated`, the empty `IfList` is unmarked, even though the case check
    // above sees it marked.
    EXPECT_FALSE(McRouteConverter::ToGenerated(bare).__isset.IfList);

    // The same route appears twice, and order and duplicates must survive.
    const std::vector<Dto::McRoute> routes{route, bare, route};
    EXPECT_TRUE(routes == McRouteConverter::FromGenerated(McRouteConverter::ToGenerated(routes)));
}

TEST(TrafficConvertersTest, MirroringSessionsAndNatEntries)
{
    Dto::MirroringSession session;
    session.name = "m";
    session.source = "eth1";
    session.destination = "eth2";
    session.mode = Dto::MirroringMode::Both;
    ExpectRoundTrips<MirroringSessionConverter>(
        std::vector<RoundTrip<Dto::MirroringSession, W::MirroringSession_t>>{{"session", session, session}});
    W::MirroringSession_t nameOnly;
    nameOnly.name = "only";
    nameOnly.__isset.name = true;
    // `mode` is unmarked, so the result equals a record with only the name set.
    nameOnly.mode = W::MirroringMode_t::Tx; // not marked set
    EXPECT_TRUE(With<Dto::MirroringSession>([](auto& s) { s.name = "only"; }) ==
                MirroringSessionConverter::FromGenerated(nameOnly));
    // A default session in the vector checks that empty records convert too.
    const std::vector<Dto::MirroringSession> sessions{session, Dto::MirroringSession()};
    EXPECT_TRUE(sessions == MirroringSessionConverter::FromGenerated(MirroringSessionConverter::ToGenerated(sessions)));

    Dto::Nat nat;
    nat.Name = "n";
    nat.PublicInterface = "eth9";
    // A default `Nat` in the vector checks that empty records convert too.
    nat.InnerVlanId = 300;
    const std::vector<Dto::Nat> nats{nat, Dto::Nat()};
    EXPECT_TRUE(nats == NatConverter::FromGenerated(NatConverter::ToGenerated(nats)));
}

// Builds a NAT flow with both directions filled and mixed address families. `status` is left unset
// when absent.
Dto::NatFlow Flow(std::optional<Dto::NatFlowStatus> status)
{
    Dto::NatFlow flow;
    flow.FlowDirection = Dto::FlowDirection::Out;
    flow.InFlow.DestinationIp = Address(false, "192.168.0.1");
    flow.InFlow.DestinationPort = -1; // 65535 on a 16-bit port, kept bit for bit
    flow.InFlow.NewDestinationIp = Address(true, "fe80::2");
    flow.InFlow.NextHop = "10.0.0.1";
    flow.OutFlow.DestinationIp = Address(false, "172.16.0.1");
    flow.OutFlow.IncommingVlanId = 12;
    if (status)
    {
        flow.Status = *status;
    }
    return flow;
}

TEST(TrafficConvertersTest, NatFlowsAndNattingInfo)
{
    // Adds a mask and gateway to the inbound destination. The expected flow lacks them, since only
    // flag and text are carried.
    auto withMask = Flow(Dto::NatFlowStatus::Timeout);
    withMask.InFlow.DestinationIp = Address(false, "192.168.0.1", true);
    using Case = RoundTrip<Dto::NatFlow, W::NatFlow_t>;
    ExpectRoundTrips<NatFlowConverter>(std::vector<Case>{
        {"no status", Flow(std::nullopt), Flow(std::nullopt),
         [](const W::NatFlow_t& w) { EXPECT_FALSE(w.__isset.Status); }},
        {"status, and addresses carry flag and text only", withMask, Flow(Dto::NatFlowStatus::Timeout),
         [](const W::NatFlow_t& w) { EXPECT_EQ(W::NatFlowStatus_t::Timeout, w.Status); }},
    });

    Dto::NattingInfo flowsOnly;
    flowsOnly.Flows = {Flow(std::nullopt), Flow(Dto::NatFlowStatus::Enabled)};
    // `Nats` is empty and stays unmarked, while the non-empty `Flows` is marked.
    const auto sent = NattingInfoConverter::ToGenerated(flowsOnly);
    EXPECT_FALSE(sent.__isset.Nats);
    EXPECT_TRUE(sent.__isset.Flows);
    ExpectRoundTrips<NattingInfoConverter>(std::vector<RoundTrip<Dto::NattingInfo, W::NattingInfo_t>>{
        {"flows only", flowsOnly, flowsOnly},
        {"nothing", Dto::NattingInfo(), Dto::NattingInfo()},
    });
    W::NattingInfo_t flowsNotMarked = sent;
    // With `Flows` unmarked, the list is ignored and reads as empty.
    flowsNotMarked.__isset.Flows = false;
    EXPECT_TRUE(NattingInfoConverter::FromGenerated(flowsNotMarked).Flows.empty());
}

// Builds a PTP config with fixed enums, Domain 127 and two interfaces. The slave list is set only
// when given.
Dto::PTPConfig Ptp(std::optional<std::vector<std::string>> slaves)
{
    Dto::PTPConfig config;
    config.Domain = 127;
    config.PacketType = Dto::PTPPacketType::UDP;
    config.ClockMode = Dto::PTPClockMode::Boundary;
    config.IfList = {"eth1", "eth2"};
    config.Profile = Dto::PTPProfile::SMPTE_2059;
    if (slaves)
    {
        config.SlaveIfList = *slaves;
    }
    return config;
}

TEST(TrafficConvertersTest, PtpSlaveListAndMissingModes)
{
    using Case = RoundTrip<Dto::PTPConfig, W::PTPConfig_t>;
    // Slave order eth2, eth1 is kept as given, not sorted.
    ExpectRoundTrips<PTPConfigConverter>(std::vector<Case>{
        {"two slaves", Ptp(std::vector<std::string>{"eth2", "eth1"}), Ptp(std::vector<std::string>{"eth2", "eth1"}),
         [](const W::PTPConfig_t& w) {
             EXPECT_EQ((std::vector<std::string>{"eth2", "eth1"}), w.SlaveIfList);
         }},
        {"an empty slave list is not sent", Ptp(std::vector<std::string>{}), Ptp(std::nullopt),
         [](const W::PTPConfig_t& w) { EXPECT_FALSE(w.__isset.SlaveIfList); }},
        {"no slave list", Ptp(std::nullopt), Ptp(std::nullopt)},
    });

    // A received empty list is held; sending it back leaves the field out.
    auto emptySlaves = PTPConfigConverter::ToGenerated(Ptp(std::nullopt));
    // Marks the empty slave list as sent.
    emptySlaves.__isset.SlaveIfList = true;
    const auto received = PTPConfigConverter::FromGenerated(emptySlaves);
    // The received record holds a set but empty list.
    ASSERT_TRUE(received.SlaveIfList.IsSet());
    EXPECT_TRUE(received.SlaveIfList.ThisRef().empty());
    EXPECT_FALSE(PTPConfigConverter::ToGenerated(received).__isset.SlaveIfList);

    // Only `Domain` is marked, so every other field stays as in a fresh record.
    W::PTPConfig_t domainOnly;
    domainOnly.Domain = 4;
    domainOnly.__isset.Domain = true;
    const auto fromDomainOnly = PTPConfigConverter::FromGenerated(domainOnly);
    EXPECT_TRUE(With<Dto::PTPConfig>([](auto& c) { c.Domain = 4; }) == fromDomainOnly);
    EXPECT_EQ(Dto::PTPPacketType::Unknown, fromDomainOnly.PacketType);
    // After the trip, `PacketType` and `ClockMode` come back as `Unknown`, while the optional
    // slave list and `Profile` stay unmarked.
    const auto back = ThroughBytes(PTPConfigConverter::ToGenerated(fromDomainOnly));
    EXPECT_EQ(W::PTPPacketType_t::Unknown, back.PacketType);
    EXPECT_EQ(W::PTPClockMode_t::Unknown, back.ClockMode);
    EXPECT_FALSE(back.__isset.SlaveIfList || back.__isset.Profile);

    // A default config beside a full one checks that the vector conversion keeps each record.
    const std::vector<Dto::PTPConfig> configs{Ptp(std::nullopt), Dto::PTPConfig()};
    EXPECT_TRUE(configs == PTPConfigConverter::FromGenerated(PTPConfigConverter::ToGenerated(configs)));
}

TEST(TrafficConvertersTest, VlanPropertiesAndDescriptions)
{
    Dto::VlanProp dropAll;
    dropAll.MulticastFloodPolicy = Dto::MulticastFloodPolicy::DropAll;
    // Without a flood policy, the property record goes out with nothing marked.
    ExpectRoundTrips<VlanPropConverter>(std::vector<RoundTrip<Dto::VlanProp, W::VlanProp_t>>{
        {"no policy is an empty record", Dto::VlanProp(), Dto::VlanProp(),
         [](const W::VlanProp_t& w) { EXPECT_FALSE(w.__isset.MulticastFloodPolicy); }},
        {"policy", dropAll, dropAll},
    });

    Dto::VlanDesc desc;
    desc.VlanId = 10;
    desc.IfList = {"eth1"};
    auto withPolicy = desc;
    withPolicy.VlanProperties = dropAll;
    ExpectRoundTrips<VlanDescConverter>(std::vector<RoundTrip<Dto::VlanDesc, W::VlanDesc_t>>{
        {"no policy", desc, desc, [](const W::VlanDesc_t& w) { EXPECT_TRUE(w.__isset.VlanProperties); }},
        {"policy", withPolicy, withPolicy},
        {"empty", Dto::VlanDesc(), Dto::VlanDesc()},
    });
    // An empty `IfList` leaves that field unmarked.
    EXPECT_FALSE(VlanDescConverter::ToGenerated(Dto::VlanDesc()).__isset.IfList);

    const std::vector<Dto::VlanDesc> descs{desc, withPolicy, Dto::VlanDesc()};
    EXPECT_TRUE(descs == VlanDescConverter::FromGenerated(VlanDescConverter::ToGenerated(descs)));
    // An empty vector converts to an empty wire vector.
    EXPECT_TRUE(VlanDescConverter::ToGenerated(std::vector<Dto::VlanDesc>()).empty());
}

} // namespace
