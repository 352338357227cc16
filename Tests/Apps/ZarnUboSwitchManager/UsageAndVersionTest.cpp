/*
 * Checks the switch manager's fixed console output and small helpers: the usage text written by
 * PrintUsage, the name, version and build stamp from AppVersion, the one-line form that
 * PrintVersion writes, and RunningMode's console check. UsageLines splits the usage output into
 * lines so the tests can index them. The option and parameter lines pad their left part so that
 * every description starts at column 95.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Qor/ZarnUboSwitchManager/AppVersion.h"
#include "Qor/ZarnUboSwitchManager/PrintUsage.h"
#include "Qor/ZarnUboSwitchManager/PrintVersion.h"
#include "Qor/ZarnUboSwitchManager/RunningMode.h"

using namespace Qor::ZarnUboSwitchManager;

namespace
{

// getline drops each newline, so a trailing newline adds no empty last element.
std::vector<std::string> UsageLines()
{
    std::ostringstream out;
    PrintUsage::Print(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(PrintUsageTest, LayoutAndExampleLine)
{
    auto const lines = UsageLines();
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Usage:");
    EXPECT_EQ(lines[1], " ZarnUboSwitchManager [OPTION] FILEPATH... [STDOUT REDIRECTION]");
    EXPECT_EQ(lines[2], "FILEPATH is a full filepath");
    // rfind at position 0 can only match at the start, so this checks that the example line begins
    // with this prefix.
    EXPECT_EQ(lines[3].rfind("Example: ZarnUboSwitchManager logger_configurations_path:./LoggerConfigurations.cfg "
                             "redirect_output:/mnt/APPS/data/log/zarnuboswitchManager.log ",
                             0),
              0u);
    EXPECT_NE(lines[3].find(" remote_ip_address:127.0.0.1 remote_port_number:1976 "), std::string::npos);
    EXPECT_NE(lines[3].find(" maximum_thread_pool_size:10 running_mode:Daemon "), std::string::npos);
    // The last 21 characters must be " running_mode:Daemon ", so the example ends with that key
    // followed by a space.
    EXPECT_EQ(lines[3].substr(lines[3].size() - 21), " running_mode:Daemon ");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Miscellaneous:");
    // The 15-character option plus 80 spaces puts the description at column 95; the 12-character
    // help option below needs 83.
    EXPECT_EQ(lines[6], "  -v, --version" + std::string(80, ' ') + "display version information and exit");
    EXPECT_EQ(lines[7], "  -h, --help" + std::string(83, ' ') + "display this help text and exit");
    EXPECT_EQ(lines[9], "Parameters:");
    // 39 characters of key and placeholder plus 56 spaces reach the same column 95.
    EXPECT_EQ(lines[10], "  logger_configurations_path:<filepath>" + std::string(56, ' ') +
                             "full logger configurations path (multiple loggers are supported)");
    EXPECT_EQ(lines[19], "  remote_ms_connection_timeout:<Connection Timeout>" + std::string(44, ' ') +
                             "remote thrift connection timeout expressed in milli-seconds");
    EXPECT_EQ(lines[27], "  running_mode:<running mode type>" + std::string(61, ' ') +
                             "running mode type (Daemon = default / Console)");
}

TEST(PrintUsageTest, EveryKeyIsListedOnceInBothPlaces)
{
    auto const lines = UsageLines();
    // Each key must appear after a space in the example line and must begin exactly one parameter
    // line from index 10 on, so a missing, duplicated or renamed entry fails for that key.
    for (std::string const key :
         {"logger_configurations_path:", "redirect_output:", "redirect_output_split_period:",
          "redirect_output_file_size:", "local_port_number:", "local_second_port_number:",
          "local_monitoring_port_number:", "remote_ip_address:", "remote_port_number:", "remote_ms_connection_timeout:",
          "remote_ms_receive_timeout:", "log_level:", "running_mode:", "data_setup_folder:", "options_filename:",
          "switch_monitoring_options_filename:", "initial_thread_pool_size:", "maximum_thread_pool_size:"})
    {
        EXPECT_NE(lines[3].find(" " + key), std::string::npos) << key;
        int listed = 0;
        for (std::size_t k = 10; k < lines.size(); ++k)
            listed += lines[k].rfind("  " + key + "<", 0) == 0;
        EXPECT_EQ(listed, 1) << key;
    }
}

TEST(AppVersionTest, NameVersionAndBuildStamp)
{
    auto const version = AppVersion::CreateAppVersion();
    EXPECT_EQ(version->ProjectName(), "ZarnUBOSwitchManager");
    EXPECT_EQ(version->Version(), "2.2.24");
    // The stamp needs a capitalised three-letter month, a day padded with a space or a digit, a
    // four-digit year and an hh:mm:ss time.
    EXPECT_TRUE(std::regex_match(version->DateTime(),
                                 std::regex("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}")))
        << version->DateTime();

    std::ostringstream out;
    // A second CreateAppVersion gives the same stamp, so the expected line can be built from the
    // first object's DateTime.
    PrintVersion(std::shared_ptr<AppVersion>(AppVersion::CreateAppVersion())).Print(out);
    EXPECT_EQ(out.str(), "project name: ZarnUBOSwitchManager version: 2.2.24 " + version->DateTime() + "\n");
}

TEST(RunningModeTest, ConsoleIgnoringCaseOnly)
{
    // Only the whole word matches, in any letter case; prefixes, longer words, empty text and
    // Daemon do not.
    EXPECT_TRUE(RunningMode::IsConsoleMode("Console"));
    EXPECT_TRUE(RunningMode::IsConsoleMode("cONSOLE"));
    EXPECT_FALSE(RunningMode::IsConsoleMode("Consol"));
    EXPECT_FALSE(RunningMode::IsConsoleMode("Consoles"));
    EXPECT_FALSE(RunningMode::IsConsoleMode(""));
    EXPECT_FALSE(RunningMode::IsConsoleMode("Daemon"));
}
