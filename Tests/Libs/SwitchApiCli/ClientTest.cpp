#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <thrift/transport/TTransportException.h>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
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
using testing::HasSubstr;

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

TEST(ThriftClientTest, ClientForAnAddressWithoutServerIsMadeAndFailsOnOpen)
{
    libthriftDisableGlobalOutput();
    Init_Trhift("127.0.4.1", 9);
    ASSERT_TRUE(thriftCli);
    EXPECT_FALSE(thriftCli->transport->isOpen());
    EXPECT_THROW(thriftCli->Open(), TTransportException);
    thriftCli.reset();
}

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

TEST_F(ClientTest, OneNameFormsSendAListOfOne)
{
    ZarnIpInterfaces interfaces(client);
    interfaces.SetVID("eth3/1", 7);
    EXPECT_THAT(Only("Interfaces", "SetVID").arguments, HasSubstr("IfList=[eth3/1], vid=7"));
    ZarnIpMcRoute routes(client);
    routes.KeepAlive("user-a");
    EXPECT_THAT(Only("McRoute", "KeepAlive").arguments, HasSubstr("UserIdList=[user-a]"));
}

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

    Control().ClearJournal();
    Control().SetFault("Interfaces", "GetIfList", FaultSpec::Fault(ErrorCode_t::SystemError, "down").Only(1));
    EXPECT_THROW(interfaces.GetAllInfo(all), Fault_t);
    EXPECT_TRUE(Control().Calls("Interfaces", "GetInfo").empty());
}

TEST_F(ClientTest, OnePortEthernetInformationRefusesAnEmptyReply)
{
    ZarnIpEthernet ethernet(client);
    EthInfo_t info;
    ethernet.GetEthInfo(info, "eth2/1");
    EXPECT_EQ(info.EthName, "eth2/1");
    EXPECT_THROW(ethernet.GetEthInfo(info, "eth99/1"), std::exception);
}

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

TEST_F(ClientTest, UserFlagsKeepTheirBits)
{
    ZarnIpGeneralPurpose general(client);
    general.SetUserFlags(0x8000000000000001ull);
    EXPECT_EQ(general.GetUserFlags(), 0x8000000000000001ull);
}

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
    for (auto const& call : Control().Journal())
    {
        services.push_back(call.service + ":" + call.method);
    }
    EXPECT_EQ(services,
              (std::vector<std::string>{"HwMonitoring:FanSpeed", "HwMonitoring:PicVersion", "LLDP:GetConfig",
                                        "Mirroring:GetAll", "Natting:GetInfos", "PTP:GetConfig", "PrsIf:GetStatus",
                                        "McRoute:GetAllRoutes", "GeneralPurpose:GetVersion"}));
}

} // namespace
