// Test cases in which a process below the test writes a report where a
// sanitizer writes it (<log path>.<pid>); SanitizerReportCheckTest runs them
// one at a time and checks how the test main judges them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Support/ChildProcess.h"
#include "Support/SanitizerReports.h"

namespace
{

using namespace std::chrono_literals;
using QorTest::ChildLaunch;
using QorTest::ChildProcess;

// $0: the log path, $1: what planted it.
constexpr char Report[] = R"(printf '==%s==ERROR: AddressSanitizer: planted by %s\n' $$ "$1" > "$0.$$")";

ChildLaunch Shell(std::string const& script, std::string const& plantedBy, std::string const& more = "")
{
    ChildLaunch launch;
    launch.arguments = {"sh", "-c", script, QorTest::SanitizerLogPath(), plantedBy, more};
    return launch;
}

void RunToEnd(ChildLaunch launch)
{
    ChildProcess child(std::move(launch));
    EXPECT_TRUE(child.WaitForEnd(60s).ended);
}

TEST(Probe, NoReport)
{
    RunToEnd(Shell("exit 0", "nobody"));
}

TEST(Probe, Child)
{
    RunToEnd(Shell(Report, "child"));
}

TEST(Probe, Grandchild)
{
    RunToEnd(Shell(R"(sh -c "$2" "$0" "$1")", "grandchild", Report));
}

// A report whose writer has opened its file and not yet written it when the
// child has ended.
TEST(Probe, ReportStillBeingWritten)
{
    RunToEnd(Shell(std::string(": > \"$0.$$\"; (sleep 2; ") + Report + ") &", "a slow writer"));
}

// The child's own end with the report status shows its report once.
TEST(Probe, ChildWithReportStatus)
{
    RunToEnd(Shell(std::string(Report) + "; exit 86", "status"));
}

// A daemon that reports at its end, which comes in the teardown.
class ProbeDaemon : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_input.CloseWriteEnd();
        if (m_daemon)
        {
            EXPECT_TRUE(m_daemon->WaitForEnd(60s).ended);
        }
    }

    QorTest::Pipe m_input;
    std::unique_ptr<ChildProcess> m_daemon;
};

TEST_F(ProbeDaemon, ReportsInTheTeardown)
{
    ChildLaunch launch = Shell(std::string("cat > /dev/null; ") + Report, "teardown");
    launch.inputDescriptor = m_input.ReadEnd();
    m_daemon = std::make_unique<ChildProcess>(launch);
    m_input.CloseReadEnd();
}

// A report after the last test: from the suite's teardown.
class ProbeSuite : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { RunToEnd(Shell(Report, "suite teardown")); }
};

TEST_F(ProbeSuite, ReportsAfterTheLastTest) {}

} // namespace
