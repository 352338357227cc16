/*
 * Exercises ThriftClient and the ZarnIp service wrappers against one SwitchBackendStandIn server.
 * Tests check what reaches it through its call journal: service, method, argument text and
 * connection id. Control() lets a test inject faults or delays per method, and Only fetches the
 * single call a step must make. The second fixture puts a TamperingPeer between a console client
 * and the server to replace, append to or slow replies. Because each console action opens, calls
 * and closes, a bad reply must not leak into later answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <thrift/transport/TTransportException.h>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Support/TamperingPeer.h"
#include "QorSwitchApi/Cli/LogHook.h"
#include "QorSwitchApi/Cli/ThriftClient.h"
#include "QorSwitchApi/Cli/ZarnIpConfig.h"
#include "QorSwitchApi/Cli/ZarnIpDummyService.h"
#include "QorSwitchApi/Cli/ZarnIpEthernet.h"
#include "QorSwitchApi/Cli/ZarnIpGeneralPurpose.h"
#include "QorSwitchApi/Cli/ZarnIpHwMonitoring.h"
#include "QorSwitchApi/Cli/ZarnIpInterfaces.h"
#include "QorSwitchApi/Cli/ZarnIpLLDP.h"
#include "QorSwitchApi/Cli/ZarnIpLagIf.h"
#include "QorSwitchApi/Cli/ZarnIpMcRoute.h"
#include "QorSwitchApi/Cli/ZarnIpMirroring.h"
#include "QorSwitchApi/Cli/ZarnIpNatting.h"
#include "QorSwitchApi/Cli/ZarnIpPTP.h"
#include "QorSwitchApi/Cli/ZarnIpPrsIf.h"
#include "QorSwitchApi/Cli/ZarnIpVirtualInterfaces.h"
#include "QorSwitchApi/Cli/ZarnIpVlan.h"

namespace
{

using namespace QorSwitchApi;
using namespace QorSwitchApi::Cli;
using apache::thrift::transport::TTransportException;
using Qor::StandIns::SwitchBackend::CallRecord;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using QorTest::PeerAnswer;
using QorTest::PeerCall;
using QorTest::TamperingPeer;
using testing::HasSubstr;
namespace P = apache::thrift::protocol;

// One stand-in for the whole program; each test starts from a clean journal.
class ClientTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { standIn = new SwitchBackendStandIn(); }
    static void TearDownTestSuite()
    {
        delete standIn;
        standIn = nullptr;
    }
    void SetUp() override
    {
        // Faults, journal and state are cleared before the new client connects, so the journal
        // holds only this test's calls.
        libthriftDisableGlobalOutput();
        Control().ClearAllFaults();
        Control().ClearJournal();
        Control().ResetState();
        client = std::make_shared<ThriftClient>(standIn->Address(), static_cast<uint16_t>(standIn->Port()),
                                                ThriftTimeout_t{1000, 1000, 2000, 1});
        client->Open();
    }
    void TearDown() override { client.reset(); }

    static Qor::StandIns::SwitchBackend::SwitchBackendControl const& Control() { return standIn->Control(); }
    // Expects exactly one recorded call of the method and returns it. If there is none it returns
    // an empty record, so the caller's checks fail instead of reading past an empty list.
    static CallRecord Only(std::string const& service, std::string const& method)
    {
        auto const calls = Control().Calls(service, method);
        EXPECT_EQ(calls.size(), 1u) << service << "." << method;
        return calls.empty() ? CallRecord{} : calls.front();
    }

    static SwitchBackendStandIn* standIn;
    std::shared_ptr<ThriftClient> client;
};

SwitchBackendStandIn* ClientTest::standIn = nullptr;

// Init_Trhift sets the global thriftCli without connecting; only Open fails, with
// TTransportException. The global is reset afterwards so no later test inherits it.
TEST(ThriftClientTest, ClientForAnAddressWithoutServerIsMadeAndFailsOnOpen)
{
    libthriftDisableGlobalOutput();
    Init_Trhift("127.0.4.1", 9);
    ASSERT_TRUE(thriftCli);
    EXPECT_FALSE(thriftCli->transport->isOpen());
    EXPECT_THROW(thriftCli->Open(), TTransportException);
    thriftCli.reset();
}

// A wrapper given a null client throws runtime_error naming the generated client it could not
// make.
TEST(ThriftClientTest, WrapperOnAnEmptyClientNamesItsGeneratedClient)
{
    try
    {
        ZarnIpConfig config(nullptr);
        FAIL() << "no exception";
    }
    catch (std::runtime_error const& failure)
    {
        EXPECT_STREQ(failure.what(), "Can't make shared ptr on ConfigClient");
    }
}

// A second Open on an open transport returns true and keeps the socket, so both calls share one
// connection id.
TEST_F(ClientTest, OpenOnAnOpenTransportKeepsTheConnection)
{
    ZarnIpConfig config(client);
    config.Reset();
    EXPECT_TRUE(client->Open());
    ZarnIpVlan vlan(client);
    vlan.DeleteAll();
    auto const journal = Control().Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].connectionId, journal[1].connectionId);
}

// The copy holds the same transport, and destroying the copy closes it for the original too.
TEST_F(ClientTest, CopiesShareTheConnectionAndAnyOfThemClosesIt)
{
    {
        ThriftClient copy(*client);
        EXPECT_EQ(copy.transport, client->transport);
        EXPECT_TRUE(copy.transport->isOpen());
    }
    EXPECT_FALSE(client->transport->isOpen());
}

TEST_F(ClientTest, WrappersShareTheConnectionAndNameTheirService)
{
    ZarnIpConfig config(client);
    ZarnIpVlan vlan(client);
    ZarnIpDummyService dummy(client);
    config.Reset();
    vlan.Add(10, VlanProp_t{});
    // The journal is cleared after the setup calls, so only the three calls under test remain, in
    // order. The argument text shows a header with no token, and the id list.
    Control().ClearJournal();
    vlan.Delete(static_cast<int16_t>(10));
    dummy.Run();
    config.Reset();
    auto const journal = Control().Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].service + ":" + journal[0].method, "Vlan:Delete");
    EXPECT_EQ(journal[0].arguments, "header=Header_t(Token=<null>), VlanIdList=[10]");
    EXPECT_EQ(journal[1].service + ":" + journal[1].method, "DummyService:Run");
    EXPECT_EQ(journal[1].arguments, "");
    EXPECT_EQ(journal[2].service + ":" + journal[2].method, "Config:Reset");
    EXPECT_EQ(journal[0].connectionId, journal[2].connectionId);
}

// Each preset pairs a member-function pointer with the configuration text and port list it must
// send. Port names are counted by their slashes, and the first must follow "[" and the last
// precede "]". For setSFP_12x20G that means twelve names, from eth1/1 to eth23/1.
TEST_F(ClientTest, SpeedPresetsSendTheirPortNames)
{
    struct Preset
    {
        void (ZarnIpEthernet::*set)();
        char const* config;
        std::size_t count;
        char const* first;
        char const* last;
    };
    Preset const presets[] = {
        {&ZarnIpEthernet::setSFP_24x10G, "Mode=KR, Speed=S10G, FecType=Disable", 24, "eth1/1", "eth24/1"},
        {&ZarnIpEthernet::setSFP_24x12_5G, "Mode=KR, Speed=S12_5G, FecType=Disable", 24, "eth1/1", "eth24/1"},
        {&ZarnIpEthernet::setSFP_12x20G, "Mode=KR2, Speed=S20G, FecType=Disable", 12, "eth1/1", "eth23/1"},
        {&ZarnIpEthernet::setSFP_12x25G, "Mode=KR2, Speed=S25G, FecType=Disable", 12, "eth1/1", "eth23/1"},
        {&ZarnIpEthernet::setSFP_6x40G, "Mode=KR4, Speed=S40G, FecType=Disable", 6, "eth1/1", "eth21/1"},
        {&ZarnIpEthernet::setQSFP_24x_25G, "Mode=KR, Speed=S25G, FecType=RS_FEC", 24, "eth25/1", "eth30/4"},
        {&ZarnIpEthernet::setQSFP_6x_100G, "Mode=KR4, Speed=S100G, FecType=RS_FEC", 6, "eth25/1", "eth30/1"},
    };
    ZarnIpEthernet ethernet(client);
    for (auto const& preset : presets)
    {
        Control().ClearJournal();
        try
        {
            (ethernet.*preset.set)();
        }
        catch (Fault_t const&)
        {
            // The stand-in has no split cages; what was sent is what counts.
        }
        auto const call = Only("Ethernet", "Configure");
        EXPECT_THAT(call.arguments, HasSubstr(preset.config));
        auto const list = call.arguments.substr(call.arguments.find("EthList=["));
        EXPECT_EQ(static_cast<std::size_t>(std::count(list.begin(), list.end(), '/')), preset.count) << list;
        EXPECT_THAT(list, HasSubstr(std::string("[") + preset.first + ","));
        EXPECT_THAT(list, HasSubstr(std::string(" ") + preset.last + "]"));
    }
}

// The one-name forms send their name as a one-element list.
TEST_F(ClientTest, OneNameFormsSendAListOfOne)
{
    ZarnIpInterfaces interfaces(client);
    interfaces.SetVID("eth3/1", 7);
    EXPECT_THAT(Only("Interfaces", "SetVID").arguments, HasSubstr("IfList=[eth3/1], vid=7"));
    ZarnIpMcRoute routes(client);
    routes.KeepAlive("user-a");
    EXPECT_THAT(Only("McRoute", "KeepAlive").arguments, HasSubstr("UserIdList=[user-a]"));
}

// The name lookup is case-sensitive, and on a miss the output struct keeps its old contents.
TEST_F(ClientTest, OneNameLookupMatchesTheKeyExactly)
{
    ZarnIpInterfaces interfaces(client);
    IfInfo_t info;
    interfaces.GetInfo(info, "eth1/1");
    EXPECT_EQ(info.Type, IfType_t::Ethernet);

    IfInfo_t untouched;
    untouched.Description = "kept";
    try
    {
        interfaces.GetInfo(untouched, "ETH1/1");
        FAIL() << "no exception";
    }
    catch (std::runtime_error const& failure)
    {
        EXPECT_STREQ(failure.what(), "IfName ETH1/1 not found");
    }
    EXPECT_EQ(untouched.Description, "kept");
}

TEST_F(ClientTest, AllInfoAsksForTheListThenItsInformation)
{
    ZarnIpInterfaces interfaces(client);
    std::map<std::string, IfInfo_t> all;
    interfaces.GetAllInfo(all);
    std::vector<std::string> names;
    interfaces.GetIfList(names);
    EXPECT_EQ(all.size(), names.size());
    EXPECT_FALSE(all.empty());

    // With GetIfList failing once, GetAllInfo throws the fault and never asks for any interface's
    // information.
    Control().ClearJournal();
    Control().SetFault("Interfaces", "GetIfList", FaultSpec::Fault(ErrorCode_t::SystemError, "down").Only(1));
    EXPECT_THROW(interfaces.GetAllInfo(all), Fault_t);
    EXPECT_TRUE(Control().Calls("Interfaces", "GetInfo").empty());
}

// An unknown port's information is refused with an exception rather than returned empty.
TEST_F(ClientTest, OnePortEthernetInformationRefusesAnEmptyReply)
{
    ZarnIpEthernet ethernet(client);
    EthInfo_t info;
    ethernet.GetEthInfo(info, "eth2/1");
    EXPECT_EQ(info.EthName, "eth2/1");
    EXPECT_THROW(ethernet.GetEthInfo(info, "eth99/1"), std::exception);
}

// The fault's code and text arrive exactly as the server set them.
TEST_F(ClientTest, FaultReachesTheCallerUnchanged)
{
    Control().SetFault("DummyService", "Run", FaultSpec::Fault(ErrorCode_t::NotFound, "nothing here"));
    ZarnIpDummyService dummy(client);
    try
    {
        dummy.Run();
        FAIL() << "no exception";
    }
    catch (Fault_t const& fault)
    {
        EXPECT_EQ(fault.ErrCode, ErrorCode_t::NotFound);
        EXPECT_EQ(fault.What, "nothing here");
    }
}

// Both the top and the lowest bit survive the round trip, so the 64-bit flags are carried whole.
TEST_F(ClientTest, UserFlagsKeepTheirBits)
{
    ZarnIpGeneralPurpose general(client);
    general.SetUserFlags(0x8000000000000001ull);
    EXPECT_EQ(general.GetUserFlags(), 0x8000000000000001ull);
}

// The delayed reply exceeds the client's time-out. After closing and reopening, the next call on
// the new connection gets its own answer.
TEST_F(ClientTest, ReplyPastTheTimeOutFailsAndAFreshConnectionGetsItsOwnAnswer)
{
    Control().SetFault("Vlan", "GetDesc", FaultSpec::Delay(3000).Only(1));
    ZarnIpVlan vlan(client);
    std::vector<VlanDesc_t> vlans;
    EXPECT_THROW(vlan.GetDesc(vlans), TTransportException);
    client->transport->close();

    client->Open();
    ZarnIpConfig config(client);
    ConfigFile_t current;
    config.GetCurrentConfig(current);
    EXPECT_FALSE(current.Name.empty());
}

// Every wrapper reaches its service: one call each, answered.
TEST_F(ClientTest, EveryWrapperReachesItsService)
{
    std::vector<int32_t> numbers;
    std::string text;
    ZarnIpHwMonitoring(client).FanSpeed(numbers);
    ZarnIpHwMonitoring(client).PicVersion(text);
    lldpConfig_t lldp;
    ZarnIpLLDP(client).GetlldpConfig(lldp);
    std::vector<MirroringSession_t> sessions;
    ZarnIpMirroring(client).GetAll(sessions);
    NattingInfo_t nat;
    ZarnIpNatting(client).GetInfos(nat);
    std::vector<PTPConfig_t> ptp;
    ZarnIpPTP(client).GetPTPConfig(ptp);
    std::map<std::string, PrsState_t::type> states;
    ZarnIpPrsIf(client).GetStatus(states, {});
    std::vector<McRoute_t> routes;
    ZarnIpMcRoute(client).GetAllRoutes(routes);
    ZarnIpGeneralPurpose(client).getVersion(text, ModuleVersion_t::Application);
    std::vector<std::string> services;
    // Each wrapper call adds one journal entry, in call order. Some wrapper method names differ
    // from the service method they reach, as GetlldpConfig reaches LLDP:GetConfig.
    for (auto const& call : Control().Journal())
    {
        services.push_back(call.service + ":" + call.method);
    }
    EXPECT_EQ(services,
              (std::vector<std::string>{"HwMonitoring:FanSpeed", "HwMonitoring:PicVersion", "LLDP:GetConfig",
                                        "Mirroring:GetAll", "Natting:GetInfos", "PTP:GetConfig", "PrsIf:GetStatus",
                                        "McRoute:GetAllRoutes", "GeneralPurpose:GetVersion"}));
}

// The console against a switch that answers badly, through a peer in front
// of the stand-in: each action opens the console's client, calls and closes
// it, as a menu entry does.
class ClientBehindABadPeerTest : public ClientTest
{
protected:
    // Opens the console, reads the VLAN list and closes it again. It also closes on any failure
    // before rethrowing, so each action starts on a new connection.
    std::vector<VlanDesc_t> ShowAllVlans(std::shared_ptr<ThriftClient> const& console)
    {
        std::vector<VlanDesc_t> vlans;
        try
        {
            console->Open();
            ZarnIpVlan(console).GetDesc(vlans);
        }
        catch (...)
        {
            console->transport->close();
            throw;
        }
        console->transport->close();
        return vlans;
    }
    // Builds a console client aimed at the peer's address and port, with ConsoleTimeouts.
    static std::shared_ptr<ThriftClient> Console(TamperingPeer const& peer)
    {
        return std::make_shared<ThriftClient>(peer.Address(), static_cast<uint16_t>(peer.Port()), ConsoleTimeouts);
    }
    // Joins VLAN ids, each followed by a space, so two lists compare by id and order.
    static std::string VlanIds(std::vector<VlanDesc_t> const& vlans)
    {
        std::string ids;
        for (auto const& vlan : vlans)
        {
            ids += std::to_string(vlan.VlanId) + " ";
        }
        return ids;
    }
};

// A VLAN list the console refuses: 100,000 records, above the element limit.
std::string const g_refusedVlanList = TamperingPeer::Reply("GetDesc",
                                                           [](P::TBinaryProtocol& out)
                                                           {
                                                               // Each element is written as a bare field stop, so
                                                               // the reply stays short while its declared count is
                                                               // large.
                                                               out.writeFieldBegin("", P::T_LIST, 0);
                                                               out.writeListBegin(P::T_STRUCT, 100000);
                                                               for (int i = 0; i < 100000; ++i)
                                                               {
                                                                   out.writeFieldStop();
                                                               }
                                                           });

// Builds a complete GetDesc reply holding one VLAN, 666, on a made-up interface, for appending
// after a real reply.
std::string ForgedVlanList()
{
    VlanDesc_t forged;
    forged.VlanId = 666;
    forged.IfList = {"FORGED-eth"};
    return TamperingPeer::Reply("GetDesc",
                                [&](P::TBinaryProtocol& out)
                                {
                                    out.writeFieldBegin("", P::T_LIST, 0);
                                    out.writeListBegin(P::T_STRUCT, 1);
                                    forged.write(&out);
                                });
}

// The first action's reply is replaced with the refused list, so that action fails. The five
// actions after it, each on a new connection, must match the switch's real list.
TEST_F(ClientBehindABadPeerTest, RefusedReplyThenEveryLaterActionGetsTheSwitchsAnswer)
{
    Control().ResetState();
    std::vector<VlanDesc_t> real;
    ZarnIpVlan(client).GetDesc(real);
    ASSERT_FALSE(real.empty());

    TamperingPeer peer([](PeerCall const& call)
                       { return PeerAnswer{call.index == 0 ? g_refusedVlanList : call.reply}; },
                       standIn->Port());
    auto console = Console(peer);
    EXPECT_THROW(ShowAllVlans(console), apache::thrift::TException);
    for (int action = 1; action < 6; ++action)
    {
        EXPECT_EQ(VlanIds(ShowAllVlans(console)), VlanIds(real)) << "action " << action;
    }
}

// The forged reply is appended to the first real reply. Since each action closes its connection,
// the extra bytes must never show up as a later answer.
TEST_F(ClientBehindABadPeerTest, ReplyInjectedAfterARealOneIsNeverShown)
{
    TamperingPeer peer([](PeerCall const& call)
                       { return PeerAnswer{call.index == 0 ? call.reply + ForgedVlanList() : call.reply}; },
                       standIn->Port());
    auto console = Console(peer);
    for (int action = 0; action < 5; ++action)
    {
        EXPECT_THAT(VlanIds(ShowAllVlans(console)), testing::Not(HasSubstr("666"))) << "action " << action;
    }
}

// Within one action too: GetAllInfo asks for the list, then for the
// information on the same connection; a GetInfo reply sent along with the
// list is not the answer to the GetInfo call that follows.
TEST_F(ClientBehindABadPeerTest, ReplyInjectedBeforeTheNextCallOfAnActionIsNotItsAnswer)
{
    // A GetInfo reply with one entry, FORGED-eth, which the peer sends right after the real
    // GetIfList reply on the same connection.
    std::string const forgedInfo = TamperingPeer::Reply("GetInfo",
                                                        [](P::TBinaryProtocol& out)
                                                        {
                                                            out.writeFieldBegin("", P::T_MAP, 0);
                                                            out.writeMapBegin(P::T_STRING, P::T_STRUCT, 1);
                                                            out.writeString(std::string("FORGED-eth"));
                                                            IfInfo_t().write(&out);
                                                        });
    TamperingPeer peer(
        [&](PeerCall const& call)
        { return PeerAnswer{call.name == "Interfaces:GetIfList" ? call.reply + forgedInfo : call.reply}; },
        standIn->Port());
    auto console = Console(peer);
    console->Open();
    std::map<std::string, IfInfo_t> all;
    ZarnIpInterfaces(console).GetAllInfo(all);
    console->transport->close();
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(all.count("FORGED-eth"), 0u);
}

TEST_F(ClientBehindABadPeerTest, TricklingReplyFailsOnceTheMessageDeadlineHasPassed)
{
    // One byte every 1.5 s: each within the receive time-out, the whole far beyond the deadline.
    TamperingPeer peer(
        [](PeerCall const& call) {
            return call.index == 0 ? PeerAnswer{call.reply, std::chrono::milliseconds(1500)} : PeerAnswer{call.reply};
        },
        standIn->Port());
    // The failure must name the peer's address and a 10000 ms deadline, and the elapsed time must
    // be at least 9 s and under 30 s. The next action, whose reply the peer passes straight
    // through, must then succeed.
    auto console = Console(peer);
    auto const started = std::chrono::steady_clock::now();
    try
    {
        ShowAllVlans(console);
        FAIL() << "no exception";
    }
    catch (TTransportException const& failure)
    {
        EXPECT_THAT(failure.what(),
                    HasSubstr("Reply from 127.0.0.1:" + std::to_string(peer.Port()) + " not complete within 10000 ms"));
    }
    auto const took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, std::chrono::seconds(9));
    EXPECT_LT(took, std::chrono::seconds(30));
    EXPECT_FALSE(ShowAllVlans(console).empty());
}

} // namespace
