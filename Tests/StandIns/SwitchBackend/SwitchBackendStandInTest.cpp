#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <thrift/TApplicationException.h>
#include <thrift/TToString.h>
#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include "Config.h"
#include "GeneralPurpose.h"
#include "McRoute.h"
#include "Mirroring.h"
#include "PTP.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Vlan.h"

namespace
{

using namespace QorSwitchApi;
using apache::thrift::TApplicationException;
using apache::thrift::transport::TTransportException;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::StandInLaunch;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using Qor::ThriftSupport::ThriftFactory;
using testing::HasSubstr;

// A generated client of one service on a connection of its own.
template <typename Client>
struct Connection
{
    std::shared_ptr<apache::thrift::transport::TTransport> transport;
    std::unique_ptr<Client> client;
    Client* operator->() { return client.get(); }
    // Closing the transport on destruction ends the connection at scope exit, which tests use to
    // show that state outlives a connection.
    ~Connection() { transport->close(); }
};

template <typename Client>
Connection<Client> Connect(SwitchBackendStandIn const& standIn, std::string const& service,
                           int receiveTimeoutMs = 10000)
{
    // Tests pass a short receiveTimeoutMs, such as 100 or 300, to make a held or delayed call end
    // in a transport time-out.
    auto transport = ThriftFactory::MakeClientTransport(standIn.Address(), standIn.Port(), 5000, receiveTimeoutMs);
    auto protocol = ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(transport), service);
    transport->open();
    return {transport, std::make_unique<Client>(protocol)};
}

Header_t Token(std::string const& token)
{
    Header_t header;
    // Only Token is set; Header_t() leaves it unset, which the journal shows as <null>.
    header.__set_Token(token);
    return header;
}

VlanProp_t Policy(MulticastFloodPolicy_t::type policy)
{
    VlanProp_t prop;
    prop.__set_MulticastFloodPolicy(policy);
    return prop;
}

McRoute_t Route(std::string const& destination, std::int16_t vlan)
{
    McRoute_t route;
    // Source address and interfaces are fixed, so routes built with the same destination and VLAN
    // share a key.
    route.Key.IpSrc.Address = "10.0.0.1";
    route.Key.IpDst.Address = destination;
    route.Key.VlanId = vlan;
    route.IfList = {"eth3/1", "eth4/1"};
    route.__set_Description("camera " + destination);
    return route;
}

class SwitchBackendStandInTest : public testing::Test
{
protected:
    SwitchBackendStandIn standIn;
};

TEST_F(SwitchBackendStandInTest, StateRoundTripsAcrossConnections)
{
    {
        auto vlan = Connect<VlanClient>(standIn, "Vlan");
        vlan->Add(Header_t(), 10, Policy(MulticastFloodPolicy_t::DropAll));
        auto mirroring = Connect<MirroringClient>(standIn, "Mirroring");
        MirroringSession_t session;
        session.name = "s1";
        session.source = "eth1/1";
        session.destination = "eth2/1";
        session.mode = MirroringMode_t::Both;
        mirroring->Add(Header_t(), session);
        auto ptp = Connect<PTPClient>(standIn, "PTP");
        PTPConfig_t config;
        config.Domain = 127;
        config.ClockMode = PTPClockMode_t::Boundary;
        config.IfList = {"eth1/1"};
        config.__set_Profile(PTPProfile_t::SMPTE_2059);
        ptp->SetConfig(Header_t(), config);
        // eth1/1 is already in the config's list, and the read-back shows it only once next to
        // eth2/1.
        ptp->AddInterfaces(Header_t(), 127, {"eth2/1", "eth1/1"});
    }

    auto vlan = Connect<VlanClient>(standIn, "Vlan");
    std::vector<VlanDesc_t> vlans;
    vlan->GetDesc(vlans, Header_t());
    ASSERT_EQ(vlans.size(), 2u); // the default VLAN 1 and ours
    EXPECT_EQ(vlans[1].VlanId, 10);
    EXPECT_EQ(vlans[1].VlanProperties.MulticastFloodPolicy, MulticastFloodPolicy_t::DropAll);

    auto mirroring = Connect<MirroringClient>(standIn, "Mirroring");
    std::vector<MirroringSession_t> sessions;
    mirroring->GetAll(sessions, Header_t());
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(apache::thrift::to_string(sessions[0]),
              "MirroringSession_t(name=s1, source=eth1/1, destination=eth2/1, mode=Both)");

    auto ptp = Connect<PTPClient>(standIn, "PTP");
    std::vector<PTPConfig_t> configs;
    ptp->GetConfig(configs, Header_t());
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].Domain, 127);
    EXPECT_EQ(configs[0].IfList, (std::vector<std::string>{"eth1/1", "eth2/1"}));
    EXPECT_EQ(configs[0].Profile, PTPProfile_t::SMPTE_2059);

    // ResetState drops the added VLAN and keeps the default VLAN 1, and the connection opened
    // before the reset still works.
    standIn.Control().ResetState();
    vlans.clear();
    vlan->GetDesc(vlans, Header_t());
    EXPECT_EQ(vlans.size(), 1u);
}

TEST_F(SwitchBackendStandInTest, RoutesKeepTheirUsersUntilDeletedByUser)
{
    auto mcRoute = Connect<McRouteClient>(standIn, "McRoute");
    // Built with an explicit length so the embedded NUL and the trailing a stay in the user id;
    // the plain literal alone would stop at the NUL.
    mcRoute->Add(Header_t(), Route("239.0.0.1", 10), std::string("user\0a", 6), true, 0);
    mcRoute->Add(Header_t(), Route("239.0.0.2", 10), "user-b", false, 30);
    mcRoute->Add(Header_t(), Route("239.0.0.1", 10), std::string("user\0a", 6), true, 0); // same key: replaced

    std::vector<McRoute_t> routes;
    mcRoute->GetAllRoutes(routes, Header_t());
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[1], Route("239.0.0.1", 10));

    // Deleting by that user id, NUL included, removes only its route, and user-b's route stays.
    mcRoute->DeleteByUserId(Header_t(), {std::string("user\0a", 6)});
    routes.clear();
    mcRoute->GetAllRoutes(routes, Header_t());
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].Key.IpDst.Address, "239.0.0.2");

    // The call log keeps all three Add calls, the replacing one included, even though only two
    // routes remain.
    auto adds = standIn.Control().Calls("McRoute", "Add");
    ASSERT_EQ(adds.size(), 3u);
    EXPECT_THAT(adds[1].arguments, HasSubstr(", UserId=user-b, Persistent=false, TTL=30"));
}

TEST_F(SwitchBackendStandInTest, RefusalsComeAsFaultsAndChangeNothing)
{
    auto vlan = Connect<VlanClient>(standIn, "Vlan");
    try
    {
        // VLAN 1 exists but 99 does not; the whole request is refused and VLAN 1 is kept.
        vlan->Delete(Header_t(), {1, 99});
        FAIL() << "deleting an unknown VLAN succeeded";
    }
    catch (Fault_t const& fault)
    {
        EXPECT_EQ(fault.ErrCode, ErrorCode_t::NotFound);
        EXPECT_EQ(fault.What, "VLAN 99 does not exist");
    }
    std::vector<VlanDesc_t> vlans;
    vlan->GetDesc(vlans, Header_t());
    EXPECT_EQ(vlans.size(), 1u); // VLAN 1 is still there
    // The GetDesc that followed is now the last call, while Calls still finds the refused Delete
    // with its fault code.
    EXPECT_EQ(standIn.Control().LastCall().value().outcome, "answered");
    EXPECT_THAT(standIn.Control().Calls("Vlan", "Delete").at(0).outcome, HasSubstr("refused: NotFound"));
}

TEST_F(SwitchBackendStandInTest, ScriptedFaultCarriesItsCodeAndText)
{
    // Any int32 code, negative ones included, comes back unchanged in ErrCode.
    for (std::int32_t const code : {1, 5, 6, 10, 11, 42, -7})
    {
        standIn.Control().SetFault("GeneralPurpose", "GetVersion",
                                   FaultSpec::Fault(code, "code " + std::to_string(code)));
        // Each code gets a new connection; the GetUserFlags call after the fault shows that the
        // connection stays usable.
        auto generalPurpose = Connect<GeneralPurposeClient>(standIn, "GeneralPurpose");
        std::string version;
        try
        {
            generalPurpose->GetVersion(version, Header_t(), ModuleVersion_t::API);
            ADD_FAILURE() << "no fault for code " << code;
        }
        catch (Fault_t const& fault)
        {
            EXPECT_EQ(static_cast<std::int32_t>(fault.ErrCode), code);
            EXPECT_EQ(fault.What, "code " + std::to_string(code));
        }
        // Other methods of the service are not affected.
        EXPECT_EQ(generalPurpose->GetUserFlags(Header_t()), 0);
    }
    standIn.Control().ClearFault("GeneralPurpose", "GetVersion");
    std::string version;
    Connect<GeneralPurposeClient>(standIn, "GeneralPurpose")->GetVersion(version, Header_t(), ModuleVersion_t::API);
    // For ModuleVersion_t::API the version is 2.1.0, while the Application module gives 4.2.0 in
    // another test.
    EXPECT_EQ(version, "2.1.0");
}

TEST_F(SwitchBackendStandInTest, ScriptedRepliesWithoutResult)
{
    auto const& control = standIn.Control();
    // Type 6 is Thrift's INTERNAL_ERROR, as the catch checks, and the text becomes what().
    control.SetFault("GeneralPurpose", "GetUserFlags", FaultSpec::ApplicationException("backend busy", 6));
    // NoResult on a method that returns a value makes the client report a missing result; on the
    // void SetUserFlags the same reply counts as success.
    control.SetFault("GeneralPurpose", "DumpCurrentConfig", FaultSpec::NoResult());
    control.SetFault("GeneralPurpose", "SetUserFlags", FaultSpec::NoResult());
    auto generalPurpose = Connect<GeneralPurposeClient>(standIn, "GeneralPurpose");
    try
    {
        generalPurpose->GetUserFlags(Header_t());
        ADD_FAILURE() << "no application exception";
    }
    catch (TApplicationException const& exception)
    {
        EXPECT_EQ(exception.getType(), TApplicationException::INTERNAL_ERROR);
        EXPECT_STREQ(exception.what(), "backend busy");
    }
    std::string dump;
    try
    {
        generalPurpose->DumpCurrentConfig(dump, Header_t());
        ADD_FAILURE() << "a reply without result passed";
    }
    catch (TApplicationException const& exception)
    {
        EXPECT_EQ(exception.getType(), TApplicationException::MISSING_RESULT);
    }
    // Without a result to miss, an empty reply is a success that did nothing.
    generalPurpose->SetUserFlags(Header_t(), 7);
    control.ClearAllFaults();
    EXPECT_EQ(generalPurpose->GetUserFlags(Header_t()), 0);
}

TEST_F(SwitchBackendStandInTest, JournalShowsServiceMethodArgumentsAndConnection)
{
    // Clearing first leaves only this test's three calls in the journal.
    standIn.Control().ClearJournal();
    {
        auto vlan = Connect<VlanClient>(standIn, "Vlan");
        vlan->Add(Token("t-1"), 10, Policy(MulticastFloodPolicy_t::DropAll));
        vlan->Delete(Header_t(), {10});
    }
    // DelConfig for a domain that was never configured is refused, and it is journaled all the
    // same.
    EXPECT_THROW(Connect<PTPClient>(standIn, "PTP")->DelConfig(Header_t(), 5), Fault_t);

    auto const journal = standIn.Control().Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].service, "Vlan");
    EXPECT_EQ(journal[0].method, "Add");
    EXPECT_EQ(journal[0].arguments,
              "header=Header_t(Token=t-1), VlanId=10, prop=VlanProp_t(MulticastFloodPolicy=DropAll)");
    EXPECT_EQ(journal[1].arguments, "header=Header_t(Token=<null>), VlanIdList=[10]");
    EXPECT_EQ(journal[2].service, "PTP");
    EXPECT_EQ(journal[2].arguments, "header=Header_t(Token=<null>), Domain=5");
    // Both Vlan calls share the first connection, while the PTP call came on a new one.
    EXPECT_EQ(journal[0].connectionId, journal[1].connectionId);
    EXPECT_NE(journal[1].connectionId, journal[2].connectionId);
    EXPECT_LT(journal[0].sequence, journal[1].sequence);
    // Journal with a sequence returns only the entries after it; from journal[1]'s sequence that
    // is the PTP call alone.
    EXPECT_EQ(standIn.Control().Journal(journal[1].sequence).size(), 1u);
}

TEST_F(SwitchBackendStandInTest, DelayDelaysAndLetsTheClientTimeOut)
{
    // Only(2) limits the delay to two calls: the first waits 400 ms, the second outlasts a 100 ms
    // receive timeout, and the third is answered at once.
    standIn.Control().SetFault("GeneralPurpose", "GetUserFlags", FaultSpec::Delay(400).Only(2));
    auto const started = std::chrono::steady_clock::now();
    EXPECT_EQ(Connect<GeneralPurposeClient>(standIn, "GeneralPurpose")->GetUserFlags(Header_t()), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));

    auto impatient = Connect<GeneralPurposeClient>(standIn, "GeneralPurpose", 100);
    try
    {
        impatient->GetUserFlags(Header_t());
        ADD_FAILURE() << "no time-out";
    }
    catch (TTransportException const& exception)
    {
        EXPECT_EQ(exception.getType(), TTransportException::TIMED_OUT);
    }
    // The count is used up: the next call is answered at once.
    EXPECT_EQ(Connect<GeneralPurposeClient>(standIn, "GeneralPurpose")->GetUserFlags(Header_t()), 0);
}

TEST_F(SwitchBackendStandInTest, NeverAnswerAndCloseMidReplyBreakOnlyTheirConnection)
{
    auto const& control = standIn.Control();
    // The two faults are on different services, so each one breaks only its own connection.
    control.SetFault("Vlan", "GetDesc", FaultSpec::NeverAnswer());
    control.SetFault("GeneralPurpose", "SetUserFlags", FaultSpec::CloseMidReply());
    {
        // The 300 ms timeout lets the held GetDesc end in a transport error instead of hanging the
        // test.
        auto vlan = Connect<VlanClient>(standIn, "Vlan", 300);
        std::vector<VlanDesc_t> vlans;
        EXPECT_THROW(vlan->GetDesc(vlans, Header_t()), TTransportException);
        EXPECT_EQ(control.Calls("Vlan", "GetDesc").at(0).outcome, "held without answer");
    }
    try
    {
        // GetUserFlags can only return -1 later if this call was carried out.
        Connect<GeneralPurposeClient>(standIn, "GeneralPurpose")->SetUserFlags(Header_t(), -1);
        ADD_FAILURE() << "the cut reply was accepted";
    }
    catch (apache::thrift::TException const&)
    {
    }
    // The call itself was carried out before its reply was cut.
    EXPECT_EQ(Connect<GeneralPurposeClient>(standIn, "GeneralPurpose")->GetUserFlags(Header_t()), -1);
    EXPECT_EQ(control.Calls("GeneralPurpose", "SetUserFlags").at(0).outcome, "closed mid-reply");
}

TEST_F(SwitchBackendStandInTest, StopEndsACallThatIsHeld)
{
    // The * method name scripts the fault for every Config method.
    standIn.Control().SetFault("Config", "*", FaultSpec::NeverAnswer());
    auto config = Connect<ConfigClient>(standIn, "Config", 200);
    EXPECT_THROW(config->Reset(Header_t()), TTransportException);
    // The connection is still open and its call still held.
    EXPECT_EQ(standIn.Stop(), 0);
}

TEST_F(SwitchBackendStandInTest, UnknownServiceIsRefusedAndServingGoesOn)
{
    // The client is a GeneralPurpose client, but its calls are tagged with the service name
    // Management, which is not registered.
    auto unknown = Connect<GeneralPurposeClient>(standIn, "Management");
    std::string version;
    try
    {
        unknown->GetVersion(version, Header_t(), ModuleVersion_t::Application);
        ADD_FAILURE() << "an unknown service answered";
    }
    catch (TApplicationException const& exception)
    {
        EXPECT_THAT(exception.what(), HasSubstr("Unknown service: Management"));
    }
    EXPECT_EQ(standIn.Control().LastCall().value().outcome, "refused: unknown service");
    // A new connection to a known service still gets an answer after the refusal.
    Connect<GeneralPurposeClient>(standIn, "GeneralPurpose")
        ->GetVersion(version, Header_t(), ModuleVersion_t::Application);
    EXPECT_EQ(version, "4.2.0");
}

TEST_F(SwitchBackendStandInTest, ControlRefusesAFaultItCannotScript)
{
    // A negative delay and an empty service name are rejected when the fault is set, not later
    // when a call meets it.
    EXPECT_THROW(standIn.Control().SetFault("Vlan", "Add", FaultSpec::Delay(-1)), std::invalid_argument);
    EXPECT_THROW(standIn.Control().SetFault("", "Add", FaultSpec::NoResult()), std::invalid_argument);
}

TEST(SwitchBackendStandInFramedTest, ServesFramedCompactAndGoesAwayOnStop)
{
    StandInLaunch launch;
    // A framed transport with the compact protocol is requested, so this test builds its own
    // client stack to match instead of using Connect.
    launch.framed = true;
    launch.compact = true;
    SwitchBackendStandIn standIn(launch);
    // Only(1) cuts the first GetUniqueId reply, so the call on the reopened connection is
    // answered.
    standIn.Control().SetFault("GeneralPurpose", "GetUniqueId", FaultSpec::CloseMidReply().Only(1));

    auto socket = std::make_shared<apache::thrift::transport::TSocket>(standIn.Address(), standIn.Port());
    socket->setRecvTimeout(10000);
    auto transport = std::make_shared<apache::thrift::transport::TFramedTransport>(socket);
    auto protocol = std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(
        std::make_shared<apache::thrift::protocol::TCompactProtocol>(transport), "GeneralPurpose");
    GeneralPurposeClient client(protocol);
    transport->open();
    std::string id;
    EXPECT_THROW(client.GetUniqueId(id, Header_t()), apache::thrift::TException);
    // The connection broken by the cut reply is closed and then opened anew on the same transport.
    transport->close();

    transport->open();
    client.GetUniqueId(id, Header_t());
    // The id comes back as 16 characters.
    EXPECT_EQ(id.size(), 16u);
    transport->close();

    EXPECT_EQ(standIn.Stop(), 0);
    // After Stop nothing listens on the port, so a new open fails.
    EXPECT_THROW(transport->open(), TTransportException);
}

} // namespace
