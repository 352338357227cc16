#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>

#include "Qor/DynamicParameters/DynamicParametersSerializer.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchManager/DynamicParametersUpdater.h"
#include "Qor/ZarnUboSwitchManager/SwitchModeRetriever.h"
#include "Qor/ZarnUboSwitchManager/SwitchMonitoringPollActivation.h"
#include "Support/RecordingLogger.h"
#include "Support/TestSupport.h"

using namespace Qor::ZarnUboSwitchManager;
using qor::logging::ILogger;
using Qor::Logging::Loader::Loggers;
using Qor::ZarnUboSwitch::Domain::Dto::IPAddress;
using ::testing::Return;
using ::testing::Throw;

namespace
{

// Parses with jsoncpp's CharReader and throws on malformed text, so a typo in a test's own JSON
// stops the test instead of feeding a null value to the code under test.
Json::Value ParseJson(std::string const& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> const reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        throw std::runtime_error("bad test JSON: " + text);
    return value;
}

// Keeps the registry's global level as it was before the test.
class DynamicParametersUpdaterTest : public ::testing::Test
{
protected:
    // Starting from Warning keeps the "from Warning" part of each expected transition message the
    // same, whatever level an earlier test or the process left behind.
    void SetUp() override { Loggers::GetInstance()->SetLoggingLevel(ILogger::Warning); }
    void TearDown() override { Loggers::GetInstance()->SetLoggingLevel(m_saved); }

    // Runs one Update with a fresh recording logger whose threshold is Warning. It checks that
    // every recorded line was logged at Warning and returns the last line, or an empty string when
    // nothing was logged.
    std::string ApplyAndLog(std::string const& document)
    {
        auto const logger = std::make_shared<QorTest::RecordingLogger>(ILogger::Warning);
        DynamicParametersUpdater(logger).Update(ParseJson(document));
        auto const lines = logger->Lines();
        for (auto const& line : lines)
            EXPECT_EQ(line.first, ILogger::Warning);
        return lines.empty() ? std::string() : lines.back().second;
    }

    // Initialised when the fixture object is built, before SetUp changes the level, so it holds
    // the level that TearDown must put back.
    ILogger::Level m_saved = Loggers::GetInstance()->GetLoggingLevel();
};

} // namespace

TEST_F(DynamicParametersUpdaterTest, NewLevelIsLoggedThenApplied)
{
    // Debug differs from the Warning set in SetUp, so the updater logs the transition first and
    // the global level reads Debug afterwards.
    EXPECT_EQ(ApplyAndLog(R"({"SwitchManagerControl":{"DebugLevel":"Debug"}})"),
              "Logging Level Transition from Warning to Debug");
    EXPECT_EQ(Loggers::GetInstance()->GetLoggingLevel(), ILogger::Debug);
    // The same file again changes nothing and logs nothing.
    EXPECT_EQ(ApplyAndLog(R"({"SwitchManagerControl":{"DebugLevel":"Debug"}})"), "");
    EXPECT_EQ(Loggers::GetInstance()->GetLoggingLevel(), ILogger::Debug);
}

TEST_F(DynamicParametersUpdaterTest, UnknownWordMeansNoLog)
{
    // Level names are matched case-sensitively: "debug" matches no level and maps to NoLog, which
    // is still applied and logged as a transition.
    EXPECT_EQ(ApplyAndLog(R"({"SwitchManagerControl":{"DebugLevel":"debug"}})"),
              "Logging Level Transition from Warning to NoLog");
    EXPECT_EQ(Loggers::GetInstance()->GetLoggingLevel(), ILogger::NoLog);
}

TEST_F(DynamicParametersUpdaterTest, DocumentsThatNameNoLevelChangeNothing)
{
    // None of these documents has a string DebugLevel inside an object SwitchManagerControl: the
    // member is missing, null, a number or inside an array, or the root is not an object at all.
    // None of them may log or move the level off Warning.
    for (std::string const document :
         {R"({})", R"({"SwitchManagerControl":null})", R"({"SwitchManagerControl":{}})",
          R"({"SwitchManagerControl":{"DebugLevel":20}})", R"({"SwitchManagerControl":{"DebugLevel":null}})",
          R"({"SwitchManagerControl":["Debug"]})", R"(["SwitchManagerControl"])", R"("Debug")", R"(null)"})
    {
        EXPECT_EQ(ApplyAndLog(document), "") << document;
        EXPECT_EQ(Loggers::GetInstance()->GetLoggingLevel(), ILogger::Warning) << document;
    }
}

TEST(DynamicParametersUpdaterNames, LevelTexts)
{
    EXPECT_EQ(DynamicParametersUpdater::ToString(ILogger::Trace), "Trace");
    EXPECT_EQ(DynamicParametersUpdater::ToString(ILogger::Fatal), "Fatal");
    EXPECT_EQ(DynamicParametersUpdater::ToString(ILogger::NoLog), "NoLog");
    // Any value outside the named levels, such as this cast one, gives "Unknown".
    EXPECT_EQ(DynamicParametersUpdater::ToString(static_cast<ILogger::Level>(35)), "Unknown");
}

namespace
{

// gmock implementation of the management service interface; the tests here set expectations only
// on GetIpAddress, the call that SwitchModeRetriever makes.
class MockManagement : public Qor::ZarnUboSwitch::Domain::Interfaces::IManagementServerApplicationService
{
public:
    using Guid = Qor::ZarnUboSwitch::Domain::Common::Guid;
    using Task = Qor::ZarnUboSwitch::Domain::Dto::Task;
    MOCK_METHOD(std::string, GetVersion, (const Qor::ZarnUboSwitch::Domain::Dto::ModuleVersion&), (override));
    MOCK_METHOD(void, InstallFirmware, (const std::string&, const Qor::ZarnUboSwitch::Domain::Dto::ChangeMode&),
                (override));
    MOCK_METHOD(void, RebootFromManagement, (), (override));
    MOCK_METHOD(void, SetIpAddress, (const IPAddress&, const Qor::ZarnUboSwitch::Domain::Dto::ChangeMode&), (override));
    MOCK_METHOD(IPAddress, GetIpAddress, (), (override));
    MOCK_METHOD(void, RestartNetwork, (), (override));
    MOCK_METHOD(void, SetHostname, (const std::string&, const Qor::ZarnUboSwitch::Domain::Dto::ChangeMode&),
                (override));
    MOCK_METHOD(std::string, GetHostname, (), (override));
    MOCK_METHOD(Task, ExtractLog, (const Qor::ZarnUboSwitch::Domain::Dto::TargetLocation&), (override));
    MOCK_METHOD(std::vector<Guid>, GetTaskIds, (), (override));
    MOCK_METHOD(Task, GetTask, (const Guid&), (override));
    MOCK_METHOD(Task, SetTaskAction, (const Guid&, const Qor::ZarnUboSwitch::Domain::Dto::TaskAction&), (override));
};

IPAddress Address(std::string const& text, bool ipv6 = false)
{
    IPAddress address;
    address.Address = text;
    address.bIpv6 = ipv6;
    return address;
}

// The activation over the real serializer in a temporary folder, with the
// real retriever over a mocked management interface.
class SwitchMonitoringPollActivationTest : public ::testing::Test
{
protected:
    // Expects exactly one address query, answered with the given address, and then runs one
    // Update; a second query in the same run would break the WillOnce expectation.
    void RunWithAddress(IPAddress const& address)
    {
        EXPECT_CALL(*m_management, GetIpAddress()).WillOnce(Return(address));
        Run();
    }
    void Run()
    {
        // A new retriever and serializer are made on every run, so nothing read in one run is
        // carried into the next; only the file on disk links runs.
        auto const retriever = std::make_shared<SwitchModeRetriever>(m_management);
        auto const serializer = std::make_shared<Qor::DynamicParameters::DynamicParametersSerializer>(m_path, nullptr);
        SwitchMonitoringPollActivation(retriever, serializer, m_logger).Update();
    }
    // True only when the sole recorded line is the Error-level failure message, so any extra line
    // next to it makes the check false.
    bool FailureLogged() const
    {
        auto const lines = m_logger->Lines();
        return lines.size() == 1 && lines[0].first == ILogger::Error &&
               lines[0].second == "Unable to update Switch Monitoring Poll Activation";
    }
    // Compares stored content as parsed JSON, so key order and spacing in the written file do not
    // matter; tests that need the exact bytes read the file directly.
    Json::Value Stored() const { return ParseJson(QorTest::ReadFile(m_path)); }

    QorTest::TempDir m_folder;
    std::string const m_path = m_folder / "SwitchMonitoringOptions.json";
    std::shared_ptr<MockManagement> m_management = std::make_shared<MockManagement>();
    std::shared_ptr<QorTest::RecordingLogger> m_logger = std::make_shared<QorTest::RecordingLogger>();
};

} // namespace

TEST_F(SwitchMonitoringPollActivationTest, MissingFileIsCreatedWithTheWantedValue)
{
    RunWithAddress(Address("169.254.0.5", true));
    EXPECT_EQ(Stored(), ParseJson(R"({"SwitchMonitoringControl":{"CollectMetrics":false}})"));
    EXPECT_TRUE(m_logger->Lines().empty());
}

TEST_F(SwitchMonitoringPollActivationTest, UnreadableFileIsReplaced)
{
    // Malformed JSON is handled like a missing file and overwritten whole, here with true for an
    // ordinary address.
    QorTest::WriteFile(m_path, "{ not json");
    RunWithAddress(Address("10.1.2.3"));
    EXPECT_EQ(Stored(), ParseJson(R"({"SwitchMonitoringControl":{"CollectMetrics":true}})"));
}

TEST_F(SwitchMonitoringPollActivationTest, RightValueLeavesTheFileUntouched)
{
    struct Case
    {
        std::string content;
        std::string address;
    };
    // Each file already holds the value its address calls for, one with trailing spaces and an
    // extra period member. Comparing raw bytes proves that Update did not rewrite it.
    Case const cases[] = {
        {"{\"SwitchMonitoringControl\":{\"CollectMetrics\":true,\"CollectMetricsPeriod\":7}}   ", "10.1.2.3"},
        {"{\"SwitchMonitoringControl\":{\"CollectMetrics\":1}}", "10.1.2.3"}, // 1 counts as true
        {"{\"SwitchMonitoringControl\":{\"CollectMetrics\":false}}", "169.254.0.5"},
    };
    for (auto const& c : cases)
    {
        QorTest::WriteFile(m_path, c.content);
        RunWithAddress(Address(c.address));
        EXPECT_EQ(QorTest::ReadFile(m_path), c.content);
    }
    EXPECT_TRUE(m_logger->Lines().empty());
}

TEST_F(SwitchMonitoringPollActivationTest, WrongOrMissingValueIsRewrittenKeepingOtherMembers)
{
    // CollectMetrics false under an ordinary address flips to true, while Other,
    // CollectMetricsPeriod and DebugLevel survive unchanged.
    QorTest::WriteFile(m_path, R"({"Other":1,"SwitchMonitoringControl":{"CollectMetrics":false,)"
                               R"("CollectMetricsPeriod":9,"DebugLevel":"Info"}})");
    RunWithAddress(Address("10.1.2.3"));
    EXPECT_EQ(Stored(), ParseJson(R"({"Other":1,"SwitchMonitoringControl":{"CollectMetrics":true,)"
                                  R"("CollectMetricsPeriod":9,"DebugLevel":"Info"}})"));

    // A missing CollectMetrics member is added next to the existing DebugLevel.
    QorTest::WriteFile(m_path, R"({"Other":1,"SwitchMonitoringControl":{"DebugLevel":"Info"}})");
    RunWithAddress(Address("169.254.0.5"));
    EXPECT_EQ(Stored(),
              ParseJson(R"({"Other":1,"SwitchMonitoringControl":{"DebugLevel":"Info","CollectMetrics":false}})"));

    // A root without SwitchMonitoringControl gets the whole object added beside Other.
    QorTest::WriteFile(m_path, R"({"Other":1})");
    RunWithAddress(Address("169.254.0.50")); // not the Talvon address: compared exactly
    EXPECT_EQ(Stored(), ParseJson(R"({"Other":1,"SwitchMonitoringControl":{"CollectMetrics":true}})"));
    EXPECT_TRUE(m_logger->Lines().empty());
}

TEST_F(SwitchMonitoringPollActivationTest, UnusableContentIsLoggedAndLeftAsItWas)
{
    // A non-boolean CollectMetrics, an array in place of the control object, or an array root
    // cannot be updated in place. Update logs the error and leaves the bytes as they were written.
    for (std::string const content : {R"({"SwitchMonitoringControl":{"CollectMetrics":"yes"}})",
                                      R"({"SwitchMonitoringControl":[true]})", R"([1,2])"})
    {
        // Replaced on each pass so that FailureLogged's one-line check applies to this content
        // alone; Run picks up the new logger because it reads the member at call time.
        m_logger = std::make_shared<QorTest::RecordingLogger>();
        QorTest::WriteFile(m_path, content);
        RunWithAddress(Address("10.1.2.3"));
        EXPECT_EQ(QorTest::ReadFile(m_path), content);
        EXPECT_TRUE(FailureLogged()) << content;
    }
}

TEST_F(SwitchMonitoringPollActivationTest, FailingAddressQueryWritesNothing)
{
    // A query that throws DomainException is caught inside Update, which logs the failure and
    // writes no file.
    EXPECT_CALL(*m_management, GetIpAddress())
        .WillOnce(Throw(Qor::ZarnUboSwitch::Domain::Exception::DomainException("Time out")));
    Run();
    EXPECT_FALSE(QorTest::Exists(m_path));
    EXPECT_TRUE(FailureLogged());
}

TEST(SwitchModeRetrieverTest, AsksEveryTime)
{
    auto const management = std::make_shared<MockManagement>();
    EXPECT_CALL(*management, GetIpAddress())
        .WillOnce(Return(Address("169.254.0.5")))
        .WillOnce(Return(Address("169.254.0.5")))
        .WillOnce(Return(Address("192.168.0.5")));
    SwitchModeRetriever retriever(management);
    EXPECT_TRUE(retriever.IsTalvonMode());
    EXPECT_FALSE(retriever.IsOstrelMode());
    EXPECT_TRUE(retriever.IsOstrelMode());
}

TEST(SwitchMonitoringPollActivationHelpers, TransitionAndDocuments)
{
    // IsNeedTransition is true when both flags match and false for true against false, as these
    // three cases show.
    EXPECT_TRUE(SwitchMonitoringPollActivation::IsNeedTransition(true, true));
    EXPECT_TRUE(SwitchMonitoringPollActivation::IsNeedTransition(false, false));
    EXPECT_FALSE(SwitchMonitoringPollActivation::IsNeedTransition(true, false));
    // A missing or null SwitchMonitoringControl yields a null key rather than throwing.
    EXPECT_TRUE(SwitchMonitoringPollActivation::RetrieveCollectMetricsActivationKey(ParseJson("{}")).isNull());
    EXPECT_TRUE(SwitchMonitoringPollActivation::RetrieveCollectMetricsActivationKey(
                    ParseJson(R"({"SwitchMonitoringControl":null})"))
                    .isNull());
    // Builds the minimal document that holds only the control object with its CollectMetrics flag.
    EXPECT_EQ(SwitchMonitoringPollActivation::SetCollectMetricsActivation(true),
              ParseJson(R"({"SwitchMonitoringControl":{"CollectMetrics":true}})"));
}
