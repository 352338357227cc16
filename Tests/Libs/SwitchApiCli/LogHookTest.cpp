/*
 * Tests the hook that forwards formatted log messages to one global callback, filtered by a global
 * severity threshold, and the Thrift GlobalOutput redirection built on it. Every test installs
 * Collect, which formats each call and appends it to the shared logged vector. The assertions then
 * read back that vector. The logger and threshold are process-wide, so each fixture resets them
 * before and after every test.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include <thrift/Thrift.h>

#include "QorSwitchApi/Cli/LogHook.h"

namespace
{

namespace Cli = QorSwitchApi::Cli;

// One formatted call as Collect saw it: the severity it was logged with and the text after
// formatting.
struct Logged
{
    uint32_t severity;
    std::string text;
};
std::vector<Logged> logged;

// Formats into a 256-byte buffer, so longer messages are cut short; the tests keep their messages
// well below that.
void Collect(uint32_t severity, char const* format, va_list arguments)
{
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    logged.push_back({severity, text});
}

class LogHookTest : public testing::Test
{
protected:
    // The logger, threshold and logged vector are globals shared by all tests, so each test starts
    // from no logger and the default threshold of 3.
    void SetUp() override
    {
        logged.clear();
        Cli::SetLogger(nullptr);
        Cli::MinSeverity = 3;
    }
    // Also switches Thrift's output redirection off, so library messages from later tests never
    // reach a callback that is no longer valid.
    void TearDown() override
    {
        Cli::SetLogger(nullptr);
        Cli::MinSeverity = 3;
        Cli::libthriftDisableGlobalOutput();
    }
};

TEST_F(LogHookTest, WithoutLoggerNothingHappens)
{
    EXPECT_EQ(Cli::pLog, nullptr);
    for (uint32_t severity = 0; severity <= 6; ++severity)
    {
        // Severities 0 through 6 all pass through Log with no logger set; none may call anything.
        Cli::Log(severity, "message %u", severity);
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(LogHookTest, InitialThresholdPassesUpToThree)
{
    Cli::SetLogger(&Collect);
    Cli::Log(3, "kept %d %s", 7, "x");
    // Severity 4 is above the threshold of 3 and is dropped, while 3 itself is kept.
    Cli::Log(4, "dropped");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].severity, 3u);
    EXPECT_EQ(logged[0].text, "kept 7 x");
}

TEST_F(LogHookTest, ThresholdAcceptsUpToSixAndKeepsItOtherwise)
{
    Cli::SetLogger(&Collect);
    EXPECT_EQ(Cli::SetMinimumSeverity(6), 0);
    // An out-of-range value answers -1 and leaves the earlier 6 in place.
    EXPECT_EQ(Cli::SetMinimumSeverity(7), -1);
    EXPECT_EQ(Cli::MinSeverity, 6u);
    Cli::Log(6, "six");
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(Cli::SetMinimumSeverity(0), 0);
    // With the threshold at 0, severity 1 is filtered out, so the count stays at 1.
    Cli::Log(1, "one");
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(LogHookTest, RedirectedLibraryMessagesReachTheLoggerUnchanged)
{
    Cli::SetLogger(&Collect);
    Cli::libthriftRedirectGlobalOutput();
    // The text holds format directives; it must reach the logger literally, at severity 1, so the
    // redirect passes library text as data and not as a format.
    apache::thrift::GlobalOutput("100% %s %d lost");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].severity, 1u);
    EXPECT_NE(logged[0].text.find("100% %s %d lost"), std::string::npos);
}

TEST_F(LogHookTest, DisabledLibraryOutputPrintsNothing)
{
    Cli::SetLogger(&Collect);
    Cli::libthriftDisableGlobalOutput();
    testing::internal::CaptureStderr();
    apache::thrift::GlobalOutput("library text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(console::console_init(), 0);
}

} // namespace
