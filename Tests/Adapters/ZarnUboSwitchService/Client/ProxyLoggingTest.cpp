// The Error records of the proxies, written through the real logging library
// that the registry binds (a program of its own, since the binding is for the
// whole process).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientTestSupport.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchManagementClient.h"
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
using Qor::Logging::Loader::Loggers;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;

// Reads the whole file into a string; a missing or unreadable file gives an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProxyLoggingTest : public testing::Test
{
protected:
    // Runs once for the whole suite. mkdtemp fills in the XXXXXX of the writable array and returns
    // the new directory. The written configuration points the logger library at
    // QOR_SPD_LOGGER_PATH and at the base path "proxies" in that directory, which Log reads back
    // as proxies.log.
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/proxy-logging-XXXXXX";
        s_directory = ::mkdtemp(pattern);
        const auto configuration = s_directory / "loggers.json";
        std::ofstream(configuration) << R"({"version": "1.0.0", "loggers": [{"name": "spd", "libraryPath": ")"
                                     << QOR_SPD_LOGGER_PATH << R"(", "LoggerPath": ")"
                                     << (s_directory / "proxies").string() << R"(", "DefaultLevel": "Trace"}]})";
        Loggers::GetInstance();
        Loggers::CreateLoggers(configuration.string());
    }

    // Removes the temporary directory, with the log, once every test has run.
    static void TearDownTestSuite() { std::filesystem::remove_all(s_directory); }

    // Each test starts at Warning, so a test that raises the level to Fatal does not silence the
    // tests after it.
    void SetUp() override { Loggers::GetInstance()->SetLoggingLevel(qor::logging::ILogger::Warning); }

    // Returns everything logged so far. The file keeps growing across the suite, so tests search
    // it with find instead of comparing it whole.
    static std::string Log()
    {
        // Setting the level flushes every logger's file.
        Loggers::GetInstance()->SetLoggingLevel(Loggers::GetInstance()->GetLoggingLevel());
        return ReadFile(s_directory / "proxies.log");
    }

    DomainException AddVlanFailure()
    {
        auto vlan = FactoryFor(m_standIn)->CreateZarnUboSwitchVlanProxyClient();
        vlan->Open();
        try
        {
            vlan->AddVlan(TokenHeader("t"), 5, Dto::VlanProp());
        }
        catch (const DomainException& failure)
        {
            return failure;
        }
        ADD_FAILURE() << "no exception";
        return DomainException("none");
    }

    // Static because SetUpTestSuite and TearDownTestSuite are static and share the directory
    // across all tests.
    static std::filesystem::path s_directory;
    SwitchBackendStandIn m_standIn;
};

std::filesystem::path ProxyLoggingTest::s_directory;

TEST_F(ProxyLoggingTest, ARefusalIsLoggedWithTheNameOfItsCode)
{
    // Wire code 10 has to be logged under the code's name, AlreadyInUse, with the proxy's class
    // tag and the refusal text.
    m_standIn.Control().SetFault("Vlan", "Add", FaultSpec::Fault(10, "VLAN 5 is taken"));
    const DomainException failure = AddVlanFailure();
    EXPECT_EQ(failure.Code(), ErrorCode::AlreadyInUse);
    const std::string log = Log();
    EXPECT_NE(log.find("[ZarnUboSwitchThriftVlanProxyClient] [error]"), std::string::npos) << log;
    EXPECT_NE(log.find("Error Code: AlreadyInUse - Error: VLAN 5 is taken"), std::string::npos) << log;

    // Code 42 has no named mapping here, so both the exception and the log show UnknownError.
    m_standIn.Control().SetFault("Vlan", "Add", FaultSpec::Fault(42, "strange"));
    EXPECT_EQ(AddVlanFailure().Code(), ErrorCode::UnknownError);
    EXPECT_NE(Log().find("Error Code: UnknownError - Error: strange"), std::string::npos);
}

TEST_F(ProxyLoggingTest, AFailedOpenIsLoggedWithTheTransportText)
{
    // Nothing listens on UnusedPort(), so Open fails, and the log is expected to carry the same
    // text as the exception.
    auto lag = FactoryFor("127.0.0.1", UnusedPort())->CreateZarnUboSwitchLinkAggregationProxyClient();
    std::string text;
    try
    {
        lag->Open();
    }
    catch (const DomainException& failure)
    {
        EXPECT_EQ(failure.Code(), ErrorCode::SystemError);
        text = failure.what();
    }
    // Without this check, an empty text would make the search for "Error: " below match any error
    // line at all.
    ASSERT_FALSE(text.empty());
    const std::string log = Log();
    EXPECT_NE(log.find("[ZarnUboSwitchThriftLinkAggregationProxyClient] [error]"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: " + text), std::string::npos) << log;
}

TEST_F(ProxyLoggingTest, AboveErrorNothingIsLoggedAndTheSameExceptionFollows)
{
    // At Fatal an Error record is dropped. The snapshot is taken after raising the level, so any
    // later growth of the log would mean something was written.
    Loggers::GetInstance()->SetLoggingLevel(qor::logging::ILogger::Fatal);
    const std::string before = Log();
    m_standIn.Control().SetFault("Vlan", "Add", FaultSpec::Fault(6, "quiet refusal"));
    const DomainException failure = AddVlanFailure();
    EXPECT_EQ(failure.Code(), ErrorCode::NotFound);
    EXPECT_STREQ(failure.what(), "quiet refusal");
    auto ptp = FactoryFor("127.0.0.1", UnusedPort())->CreateZarnUboSwitchPTPProxyClient();
    EXPECT_THROW(ptp->Open(), DomainException);
    // Neither the refusal, code 6 arriving as NotFound, nor the failed Open added anything to the
    // log.
    EXPECT_EQ(Log(), before);
}

} // namespace
