// --help of the tools that come with the main job and the tests: the usage on
// standard output and exit status 0; a refused option still ends with 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/ProgramRun.h"

namespace
{

Qor::SystemTools::ProcessResult RunTool(std::vector<std::string> const& arguments)
{
    Qor::SystemTools::ProcessOptions options;
    options.deadline = std::chrono::seconds(30);
    options.mergeStandardError = false;
    return QorTest::RunProgram(arguments, options);
}

} // namespace

TEST(ToolHelpTest, HelpPrintsTheUsageAndEndsWithZero)
{
    struct Tool
    {
        char const* program;
        char const* usage;
    };
    for (Tool const& tool : {Tool{QOR_MANAGER_PROBE, "usage: manager-probe [--host ADDRESS] [--port N]\n"},
                             Tool{QOR_SERVICE_BOARD_STANDIN,
                                  "usage: service-board-standin [--address 127.0.0.1] [--port 1979] [--tcp-port 0]\n"
                                  "                             [--control-port 0|none] "
                                  "[--update-file service-board-update.bin]\n"}})
    {
        SCOPED_TRACE(tool.program);
        auto const help = RunTool({tool.program, "--help"});
        ASSERT_TRUE(help.started);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.output, tool.usage);

        auto const refused = RunTool({tool.program, "--no-such-option", "1"});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.output, "");
    }
}
