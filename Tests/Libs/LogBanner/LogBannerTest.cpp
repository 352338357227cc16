/*
 * Checks the startup banner: fixed-width level names, the UTC time text, the version and threshold
 * lines, and the block LogInputParameters writes with the program's arguments. The global logging
 * level lives in the Loggers singleton, which several tests change, so the fixture restores it to
 * Warning after each test. A RecordingLogger captures each line with its level, so tests can check
 * both the text and that the logger's own level is put back.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Qor/AppVersionBannerProvider/AppVersionBannerProvider.h"
#include "Qor/LogBanner/LogBannerProvider.h"
#include "Qor/LogBanner/LogInputParameters.h"
#include "Qor/LogBanner/LogLevelBannerWriter.h"
#include "Qor/LogBanner/UtcTimeText.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "Support/RecordingLogger.h"

using Qor::LogBanner::LogBannerProvider;
using qor::logging::ILogger;
using QorTest::RecordingLogger;

namespace
{

// Width of every rule line. The threshold line also comes to 96: 33 dashes, a 30-character middle
// and 33 dashes.
std::string const Dashes96(96, '-');
// The version line ends with a date in asctime form with a space-padded day, such as "Thu Jan  1
// 00:00:00 1970", so only its shape is matched.
std::regex const VersionLine("------ MARVETT --- ZarnUboSwitchManager version 1\\.2\\.3 --- "
                             "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4} ------");

class LogBannerTest : public ::testing::Test
{
protected:
    void TearDown() override { Qor::Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(ILogger::Warning); }
    std::string const m_version = "1.2.3";
};

} // namespace

TEST_F(LogBannerTest, LevelNamesAreSevenCharacters)
{
    // Each name is padded to 7 characters, so the threshold line keeps its width. Values without a
    // name, such as 35 or -1, give "Unknown".
    std::pair<int, char const*> const cases[] = {{10, " Trace "},  {20, " Debug "}, {30, "  Info "},
                                                 {40, "Warning"},  {50, " Error "}, {60, " Fatal "},
                                                 {100, "No  Log"}, {35, "Unknown"}, {-1, "Unknown"}};
    for (auto const& c : cases)
        EXPECT_EQ(LogBannerProvider::ToString(static_cast<ILogger::Level>(c.first)), c.second);
}

TEST_F(LogBannerTest, TimeTextIsTheAsctimeFormWithoutNewline)
{
    EXPECT_EQ(Qor::LogBanner::UtcTimeText(0), "Thu Jan  1 00:00:00 1970");
    // 123456789 seconds after the epoch is 29 November 1973 at 21:33:09 UTC.
    EXPECT_EQ(Qor::LogBanner::UtcTimeText(123456789), "Thu Nov 29 21:33:09 1973");
}

TEST_F(LogBannerTest, ProvidersGiveTheVersionAndTheGlobalLevel)
{
    Qor::AppVersionBannerProvider::AppVersionBannerProvider version(m_version);
    EXPECT_TRUE(std::regex_match(version.GetBanner(), VersionLine)) << version.GetBanner();

    Qor::Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(ILogger::NoLog);
    // Built with a null argument, the provider reports the global level, here NoLog. " Criticity
    // threshold: " plus "No  Log" plus a space is 30 characters, framed by 33 dashes on each side.
    LogBannerProvider level(nullptr);
    std::string const dashes(33, '-');
    EXPECT_EQ(level.GetBanner(), dashes + " Criticity threshold: No  Log " + dashes);
}

TEST_F(LogBannerTest, StartUpBlockIsLoggedWhateverTheLevelAndTheLevelComesBack)
{
    Qor::Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(ILogger::Error);
    // The global level and the logger's level are both Error, yet all ten lines are recorded at
    // Info. So the block appears whatever the threshold, and the logger's level is restored
    // afterwards.
    auto logger = std::make_shared<RecordingLogger>(ILogger::Error);
    char const* argv[] = {"/usr/bin/Qor.ZarnUboSwitchManager", "redirect_output:/tmp/out file", "log_level:Error"};

    Qor::LogBanner::LogInputParameters(logger, m_version, 3, argv);

    auto const lines = logger->Lines();
    // The ten lines are a rule, the version, the threshold and a rule, then a star, the start line
    // and a star, then one line per argument, with spaces kept verbatim.
    ASSERT_EQ(lines.size(), 10u);
    for (auto const& line : lines)
        EXPECT_EQ(line.first, ILogger::Info) << line.second;
    std::string const dashes(33, '-');
    EXPECT_EQ(lines[0].second, Dashes96);
    EXPECT_TRUE(std::regex_match(lines[1].second, VersionLine)) << lines[1].second;
    EXPECT_EQ(lines[2].second, dashes + " Criticity threshold:  Error  " + dashes);
    EXPECT_EQ(lines[3].second, Dashes96);
    EXPECT_EQ(lines[4].second, "*");
    EXPECT_EQ(lines[5].second, "* ZarnUboSwitchManager started, argc: 3 **********");
    EXPECT_EQ(lines[6].second, "*");
    EXPECT_EQ(lines[7].second, "argv[0]: /usr/bin/Qor.ZarnUboSwitchManager");
    EXPECT_EQ(lines[8].second, "argv[1]: redirect_output:/tmp/out file");
    EXPECT_EQ(lines[9].second, "argv[2]: log_level:Error");
    EXPECT_EQ(logger->GetLevel(), ILogger::Error);
}

TEST_F(LogBannerTest, NoArgumentsGiveTheStartLineOnlyAndTheNameIsTheApplications)
{
    auto logger = std::make_shared<RecordingLogger>(ILogger::Warning);
    // argc 0 with a null argv drops the argument lines and leaves 7, and the name passed in
    // replaces the default in the start line.
    Qor::LogBanner::LogInputParameters(logger, m_version, 0, nullptr, "ZarnUboSwitchMonitoring");
    auto const messages = logger->Messages();
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[5], "* ZarnUboSwitchMonitoring started, argc: 0 **********");
    EXPECT_FALSE(logger->Contains("argv["));
    EXPECT_EQ(logger->GetLevel(), ILogger::Warning);
}

TEST_F(LogBannerTest, WriterWithoutProvidersLogsTheTwoDashLinesAndEmptyLoggerIsLeftAlone)
{
    auto logger = std::make_shared<RecordingLogger>(ILogger::Fatal);
    // An empty provider list still writes the two rules, and the logger's Fatal level is left as
    // it was.
    Qor::LogBanner::LogLevelBannerWriter(logger, {}).Write();
    EXPECT_EQ(logger->Messages(), (std::vector<std::string>{Dashes96, Dashes96}));
    EXPECT_EQ(logger->GetLevel(), ILogger::Fatal);

    // Both the writer and LogInputParameters must accept a null logger, and the test passes as
    // long as neither crashes.
    Qor::LogBanner::LogLevelBannerWriter(nullptr, {std::make_shared<LogBannerProvider>(nullptr)}).Write();
    Qor::LogBanner::LogInputParameters(nullptr, m_version, 0, nullptr);
}

TEST_F(LogBannerTest, InitializeLoggersSetsTheGlobalLevel)
{
    Qor::LogBanner::InitializeLoggers(ILogger::Debug);
    EXPECT_EQ(Qor::Logging::Loader::Loggers::GetInstance()->GetLoggingLevel(), ILogger::Debug);
}
