// The manager's early exits, run as a process: usage, version, refused arguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/ManagerProcess.h"
#include "Support/ProgramRun.h"

using QorSystemTest::ManagerProcess;

namespace
{

// Runs the manager with its program path put in front of the arguments, and allows it 30 s before
// giving up; the arguments are taken by value so the caller's list is left as it was.
Qor::SystemTools::ProcessResult RunManager(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), ManagerProcess::Program());
    Qor::SystemTools::ProcessOptions options;
    options.deadline = std::chrono::seconds(30);
    return QorTest::RunProgram(std::move(arguments), options);
}

bool Has(std::string const& text, std::string const& part)
{
    return text.find(part) != std::string::npos;
}

// The manager prints one of these closing lines last; a refusal prints the exit code as -1.
constexpr char const ClosingZero[] = "--- The End With Exit Code: (0) ---\n";
constexpr char const ClosingMinusOne[] = "--- The End With Exit Code: (-1) ---\n";

} // namespace

TEST(ManagerCommandLineTest, HelpPrintsTheUsageAndEndsWithZero)
{
    // No arguments, long or short help, and a short flag followed by a valid option all print the
    // usage and not the version line.
    for (auto const& arguments :
         std::vector<std::vector<std::string>>{{}, {"--help"}, {"-h"}, {"-hx", "log_level:Info"}})
    {
        auto const result = RunManager(arguments);
        ASSERT_TRUE(result.started);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(Has(result.output, "Usage:\n ZarnUboSwitchManager [OPTION] FILEPATH...")) << result.output;
        EXPECT_TRUE(Has(result.output, "  running_mode:<running mode type>")) << result.output;
        EXPECT_FALSE(Has(result.output, "project name: ")) << result.output;
        // The closing line has to be the very end of the output, not just somewhere in it.
        EXPECT_TRUE(result.output.size() >= std::string(ClosingZero).size() &&
                    result.output.compare(result.output.size() - std::string(ClosingZero).size(), std::string::npos,
                                          ClosingZero) == 0)
            << result.output;
    }
}

TEST(ManagerCommandLineTest, VersionWinsOverHelp)
{
    // Version is chosen even when help comes first, and "-verbose" counts as a version flag here.
    for (auto const& arguments :
         std::vector<std::vector<std::string>>{{"--version"}, {"-v"}, {"--help", "--version"}, {"-verbose"}})
    {
        auto const result = RunManager(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(Has(result.output, "project name: ZarnUBOSwitchManager version: 2.2.24 ")) << result.output;
        EXPECT_FALSE(Has(result.output, "Usage:")) << result.output;
        EXPECT_TRUE(Has(result.output, ClosingZero)) << result.output;
    }
}

TEST(ManagerCommandLineTest, RefusedArgumentsEndWithMinusOne)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
    };
    // "Log_Level:Info" is refused while "log_level:Info" is accepted above, so option names are
    // case-sensitive; ports above 65535, zero or non-numeric are refused.
    std::vector<Case> const cases = {
        {{"foo:1"}, "InputParameters:Parse Invalid Input Parameter foo:1\n"},
        {{"--help", "Log_Level:Info"}, "InputParameters:Parse Invalid Input Parameter Log_Level:Info\n"},
        {{"local_port_number:70000"}, "InputParameters:Parse Invalid Port Number local_port_number:70000"},
        {{"remote_port_number:0"}, "InputParameters:Parse Invalid Port Number remote_port_number:0"},
        {{"local_monitoring_port_number:abc"},
         "InputParameters:Parse Invalid Port Number local_monitoring_port_number:abc"},
    };
    for (auto const& c : cases)
    {
        auto const result = RunManager(c.arguments);
        EXPECT_EQ(result.exitCode, 255) << result.output; // -1 as an exit status
        EXPECT_TRUE(Has(result.output, c.message)) << result.output;
        EXPECT_TRUE(Has(result.output, ClosingMinusOne)) << result.output;
        // A refused argument stops before either the usage or the version text is printed, even
        // when "--help" comes before it.
        EXPECT_FALSE(Has(result.output, "Usage:")) << result.output;
        EXPECT_FALSE(Has(result.output, "project name: ")) << result.output;
    }
}
