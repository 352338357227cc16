// How the proxies report every kind of backend failure, against the stand-in.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>

#include "ClientTestSupport.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"

namespace
{

using namespace ClientTest;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Clock = std::chrono::steady_clock;

// Truncates toward zero on the steady clock, e.g. 349.9 ms reads as 349.
long MillisecondsSince(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Runs the call and returns the DomainException it throws.
DomainException Failure(const std::function<void()>& call)
{
    // Any other exception, or none at all, adds a non-fatal failure and returns a placeholder
    // coded __LAST__, so the caller's checks still run and fail visibly.
    try
    {
        call();
    }
    catch (const DomainException& failure)
    {
        return failure;
    }
    catch (const std::exception& other)
    {
        ADD_FAILURE() << "not a DomainException: " << other.what();
        return DomainException("wrong exception type", ErrorCode::__LAST__);
    }
    ADD_FAILURE() << "the call succeeded";
    return DomainException("no exception", ErrorCode::__LAST__);
}

class ProxyFailureTest : public testing::Test
{
protected:
    // Uses a new factory and proxy for every call, so each call runs on a fresh connection with
    // the given receive time-out.
    void DeleteAllVlans(std::int32_t receiveTimeoutMs = kReceiveTimeoutMs)
    {
        auto vlan = FactoryFor(m_standIn, receiveTimeoutMs)->CreateZarnUboSwitchVlanProxyClient();
        vlan->Open();
        vlan->DeleteAllVlans(TokenHeader("t"));
        vlan->Close();
    }

    SwitchBackendStandIn m_standIn;
};

// Wire codes 0 to 11 map to the ErrorCode in the same position; any other value, e.g. 42 or -7,
// becomes UnknownError, and the Fault text is kept unchanged.
TEST_F(ProxyFailureTest, AFaultKeepsItsTextAndItsCodeMapped)
{
    struct Case
    {
        std::int32_t wireCode;
        ErrorCode expected;
    };
    const Case cases[] = {
        {0, ErrorCode::NoError},
        {1, ErrorCode::UnknownError},
        {2, ErrorCode::SystemError},
        {3, ErrorCode::InvalidArgument},
        {4, ErrorCode::RuntimeError},
        {5, ErrorCode::TimeOut},
        {6, ErrorCode::NotFound},
        {7, ErrorCode::NotConfigured},
        {8, ErrorCode::NotImplemented},
        {9, ErrorCode::OutOfRange},
        {10, ErrorCode::AlreadyInUse},
        {11, ErrorCode::__LAST__},
        // Codes without a name become UnknownError.
        {42, ErrorCode::UnknownError},
        {-7, ErrorCode::UnknownError},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE("wire code " + std::to_string(entry.wireCode));
        const std::string text = "refused with " + std::to_string(entry.wireCode);
        // Sets the fault again for each case with a new text, so the text check shows that the
        // latest fault was the one answered.
        m_standIn.Control().SetFault("Vlan", "DeleteAll", FaultSpec::Fault(entry.wireCode, text));
        const DomainException failure = Failure([&] { DeleteAllVlans(); });
        EXPECT_STREQ(failure.what(), text.c_str());
        EXPECT_EQ(failure.Code(), entry.expected);
    }
}

// The application exception's text only has to appear somewhere in the message, since the proxy
// may add to it.
TEST_F(ProxyFailureTest, AnApplicationExceptionBecomesASystemErrorWithItsText)
{
    m_standIn.Control().SetFault("Vlan", "DeleteAll", FaultSpec::ApplicationException("the switch chip is busy"));
    const DomainException failure = Failure([&] { DeleteAllVlans(); });
    EXPECT_EQ(failure.Code(), ErrorCode::SystemError);
    EXPECT_NE(std::string(failure.what()).find("the switch chip is busy"), std::string::npos) << failure.what();
}

// The message names the wire operation, GetDesc or GetAllRoutes, and not the proxy method
// GetVlanDesc.
TEST_F(ProxyFailureTest, AReplyWithoutResultNamesTheWireOperation)
{
    m_standIn.Control().SetFault("Vlan", "GetDesc", FaultSpec::NoResult());
    m_standIn.Control().SetFault("McRoute", "GetAllRoutes", FaultSpec::NoResult());
    auto factory = FactoryFor(m_standIn);

    auto vlan = factory->CreateZarnUboSwitchVlanProxyClient();
    vlan->Open();
    const DomainException vlanFailure = Failure([&] { vlan->GetVlanDesc(TokenHeader("t")); });
    EXPECT_STREQ(vlanFailure.what(), "GetDesc failed: unknown result");
    EXPECT_EQ(vlanFailure.Code(), ErrorCode::SystemError);

    auto routes = factory->CreateZarnUboSwitchMcRouteProxyClient();
    routes->Open();
    const DomainException routeFailure = Failure([&] { routes->GetAllRoutes(TokenHeader("t")); });
    EXPECT_STREQ(routeFailure.what(), "GetAllRoutes failed: unknown result");
    EXPECT_EQ(routeFailure.Code(), ErrorCode::SystemError);
}

TEST_F(ProxyFailureTest, ASlowBoardUpdateEndsInATimeOutNotARefusal)
{
    m_standIn.Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Delay(6000));
    auto board = FactoryFor(m_standIn, 400)->CreateZarnUboSwitchGeneralPurposeProxyClient();
    board->Open();
    const auto start = Clock::now();
    const DomainException failure = Failure([&] { board->BoardUpdater(TokenHeader("t"), "/data/image.bin"); });
    const long elapsed = MillisecondsSince(start);
    EXPECT_EQ(failure.Code(), ErrorCode::TimeOut) << failure.what();
    EXPECT_GE(elapsed, 350);  // not before the receive time-out
    EXPECT_LT(elapsed, 6000); // and well before the backend would have answered
}

// With no answer at all, the 300 ms receive time-out must likewise give TimeOut.
TEST_F(ProxyFailureTest, ABackendThatNeverAnswersEndsInATimeOut)
{
    m_standIn.Control().SetFault("Vlan", "DeleteAll", FaultSpec::NeverAnswer());
    const DomainException failure = Failure([&] { DeleteAllVlans(300); });
    EXPECT_EQ(failure.Code(), ErrorCode::TimeOut) << failure.what();
}

// A connection closed part-way through the reply is a broken reply, not a slow one, so it must not
// be reported as TimeOut.
TEST_F(ProxyFailureTest, AConnectionClosedInTheMiddleOfTheReplyIsASystemError)
{
    m_standIn.Control().SetFault("Vlan", "GetDesc", FaultSpec::CloseMidReply());
    auto vlan = FactoryFor(m_standIn)->CreateZarnUboSwitchVlanProxyClient();
    vlan->Open();
    const DomainException failure = Failure([&] { vlan->GetVlanDesc(TokenHeader("t")); });
    EXPECT_EQ(failure.Code(), ErrorCode::SystemError) << failure.what();
}

// The refusal must come out as a SystemError whose text contains "refused".
TEST(ProxyConnectionTest, ARefusedConnectionFailsOpenWithASystemError)
{
    auto vlan = FactoryFor("127.0.0.1", UnusedPort())->CreateZarnUboSwitchVlanProxyClient();
    const DomainException failure = Failure([&] { vlan->Open(); });
    EXPECT_EQ(failure.Code(), ErrorCode::SystemError);
    EXPECT_NE(std::string(failure.what()).find("refused"), std::string::npos) << failure.what();
    EXPECT_NO_THROW(vlan->Close());
    // Nothing was connected, so an operation fails the same way.
    EXPECT_EQ(Failure([&] { vlan->DeleteAllVlans(TokenHeader("t")); }).Code(), ErrorCode::SystemError);
}

TEST(ProxyConnectionTest, AConnectTimeOutIsAConnectionFailureNotATimeOut)
{
    // Only a call that was sent and not answered in time is a TimeOut; a
    // backend that cannot be reached is a SystemError, like a refusal to connect.
    SilentListener silent;
    // The simple factory takes the port as std::int16_t; both time-outs are 300 ms.
    std::unique_ptr<ZarnUboSwitchClientFactory> factory(ZarnUboSwitchClientFactory::CreateSimpleClientFactory(
        "127.0.0.1", static_cast<std::int16_t>(silent.Port()), 300, 300));
    auto general = factory->CreateZarnUboSwitchGeneralPurposeProxyClient();
    EXPECT_EQ(Failure([&] { general->Open(); }).Code(), ErrorCode::SystemError);
}

// The same SystemError is expected before the first Open and after Close, and a second Close must
// not throw.
TEST_F(ProxyFailureTest, AnOperationBeforeOpenOrAfterCloseIsASystemError)
{
    auto vlan = FactoryFor(m_standIn)->CreateZarnUboSwitchVlanProxyClient();
    EXPECT_EQ(Failure([&] { vlan->DeleteAllVlans(TokenHeader("t")); }).Code(), ErrorCode::SystemError);
    vlan->Open();
    vlan->DeleteAllVlans(TokenHeader("t"));
    vlan->Close();
    EXPECT_EQ(Failure([&] { vlan->DeleteAllVlans(TokenHeader("t")); }).Code(), ErrorCode::SystemError);
    EXPECT_NO_THROW(vlan->Close());
}

// The journal keeps calls in the order made: entries 0 and 3 come from the first proxy, entries 1
// and 2 from the other two.
TEST_F(ProxyFailureTest, EveryProxyHasAConnectionOfItsOwn)
{
    auto factory = FactoryFor(m_standIn);
    auto first = factory->CreateZarnUboSwitchVlanProxyClient();
    auto second = factory->CreateZarnUboSwitchVlanProxyClient();
    auto third = factory->CreateZarnUboSwitchMcRouteProxyClient();
    first->Open();
    second->Open();
    third->Open();
    first->GetVlanDesc(TokenHeader("first"));
    second->GetVlanDesc(TokenHeader("second"));
    third->GetAllRoutes(TokenHeader("third"));
    first->GetVlanDesc(TokenHeader("first again"));

    const auto calls = m_standIn.Control().Journal();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].connectionId, calls[3].connectionId); // one proxy keeps its connection
    const std::set<std::int64_t> distinct{calls[0].connectionId, calls[1].connectionId, calls[2].connectionId};
    EXPECT_EQ(distinct.size(), 3u);
}

// Round % 5 cycles through five ways a proxy can end, each run 200 times; the descriptor count
// afterwards must equal the count before.
TEST_F(ProxyFailureTest, AThousandProxiesLeaveNoDescriptorBehind)
{
    auto factory = FactoryFor(m_standIn);
    auto refused = FactoryFor("127.0.0.1", UnusedPort());
    // Code 6 makes every Mirroring DeleteAll a refusal, which case 2 relies on.
    m_standIn.Control().SetFault("Mirroring", "DeleteAll", FaultSpec::Fault(6, "no session"));
    const std::size_t before = OpenDescriptorCount();
    for (int round = 0; round < 1000; ++round)
    {
        // Each case block ends its own proxy's life at the closing brace, so the destructor runs
        // inside the round.
        switch (round % 5)
        {
        case 0:
        { // opened, used, closed
            auto vlan = factory->CreateZarnUboSwitchVlanProxyClient();
            vlan->Open();
            vlan->GetVlanDesc(TokenHeader("t"));
            vlan->Close();
            break;
        }
        case 1:
        { // destroyed while open
            auto routes = factory->CreateZarnUboSwitchMcRouteProxyClient();
            routes->Open();
            routes->GetAllRoutes(TokenHeader("t"));
            break;
        }
        case 2:
        { // refused by the backend, destroyed without Close
            auto mirroring = factory->CreateZarnUboSwitchMirroringProxyClient();
            mirroring->Open();
            EXPECT_THROW(mirroring->DeleteAllMirroringSessions(TokenHeader("t")), DomainException);
            break;
        }
        case 3:
        { // never opened
            auto ptp = factory->CreateZarnUboSwitchPTPProxyClient();
            break;
        }
        default:
        { // connection refused
            auto config = refused->CreateZarnUboSwitchConfigProxyClient();
            EXPECT_THROW(config->Open(), DomainException);
            break;
        }
        }
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
}

} // namespace
