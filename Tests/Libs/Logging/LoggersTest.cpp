// The registry as the daemons use it: a helper process started with
// "logger_configurations_path:<file>" binds the libraries on its first use of
// the registry, and the tests check its output and the log files.
#include <gtest/gtest.h>

#include <json/json.h>

#include "LoggingTestSupport.h"

using LoggingTest::ChildResult;
using LoggingTest::CountOccurrences;
using LoggingTest::ReadFile;
using LoggingTest::TempDir;
using LoggingTest::WriteFile;

namespace
{

std::string const kHelper = QOR_LOGGERS_TEST_HELPER_PATH;
std::string const kPlugin = QOR_SPD_LOGGER_PATH;
std::string const kHandlerOnly = QOR_EVENT_HANDLER_ONLY_LIBRARY_PATH;
// The plugin exports no setter maker, so every configuration that uses it produces this line from
// the event-handler aggregator.
std::string const kUndefinedHandler =
    "Error Instantiate Factory From Library: " + kPlugin + " Error: Undefined Symbol: ILoggingEventHandlerSetterMaker";

class LoggersTest : public testing::Test
{
protected:
    // Writes the JSON into the test's own directory and returns the argument form the helper
    // treats as the configuration path.
    std::string Configure(std::string const& json)
    {
        std::string const path = m_dir / "loggers.json";
        WriteFile(path, json);
        return "logger_configurations_path:" + path;
    }

    // Any extra entries are placed before the "spd" entry and must each be complete objects ending
    // in a comma; the plugin writes to daemon.log in the test directory.
    std::string PluginConfiguration(std::string const& extraEntries = {})
    {
        return Configure(R"({"version": "1.0.0", "loggers": [)" + extraEntries + R"({"name": "spd", "libraryPath": ")" +
                         kPlugin + R"(", "LoggerPath": ")" + (m_dir / "daemon") + R"(", "DefaultLevel": "Trace"}]})");
    }

    // The helper path becomes argv[0], and the child runs inside the temporary directory. An
    // unknown or malformed command makes the helper exit with 2, which fails the exit-code check
    // here.
    ChildResult Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), kHelper);
        ChildResult result = LoggingTest::RunChild(arguments, m_dir.Path().string());
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result;
    }

    std::string Log() { return ReadFile(m_dir / "daemon.log"); }

    TempDir m_dir;
};

} // namespace

// The levels trace as follows: a new logger starts at 40 even though the library asks for "Trace",
// and after level=Debug both the existing AppVersion and the new Fresh report 20. So the Trace
// line stays hidden while the Debug line is written. The "same" checks show that names are
// case-sensitive: "appversion" gives a different logger.
TEST_F(LoggersTest, BindsThePluginFromTheConfiguration)
{
    ChildResult const result =
        Run({PluginConfiguration(), "getlevel=AppVersion", "log=AppVersion=Info=hidden at Warning",
             "log=AppVersion=Warning=shown at Warning", "level=Debug", "getlevel=AppVersion", "getlevel=Fresh",
             "log=Fresh=Debug=debug line", "log=Fresh=Trace=hidden trace", "same=AppVersion=AppVersion",
             "same=AppVersion=appversion", "processlevel"});
    // Only the missing event-handler entry point is reported, once for the one entry.
    EXPECT_EQ(result.output, kUndefinedHandler +
                                 "\ngetlevel=AppVersion=40\ngetlevel=AppVersion=20\ngetlevel=Fresh=20\n"
                                 "same=AppVersion=AppVersion=1\nsame=AppVersion=appversion=0\nprocesslevel=20\n");
    std::string const log = Log();
    // The registry's level wins over the library's "DefaultLevel".
    EXPECT_EQ(CountOccurrences(log, "hidden"), 0u) << log;
    EXPECT_EQ(CountOccurrences(log, "[AppVersion] [warning] shown at Warning"), 1u) << log;
    // At Debug the line carries the call site of the helper.
    EXPECT_EQ(CountOccurrences(log, "[Fresh] [debug] "), 1u) << log;
    EXPECT_NE(log.find("LoggersTestHelper.cpp("), std::string::npos) << log;
    EXPECT_NE(log.find(")|debug line"), std::string::npos) << log;
}

TEST_F(LoggersTest, MessagesWithBracesAreWrittenLiterally)
{
    // The helper hands these messages straight to the log, and they must appear unchanged,
    // unmatched braces included.
    Run({PluginConfiguration(), "log=Command=Error=set {} to {0} and {:d} {", "log=Command=Error=100% {}}"});
    std::string const log = Log();
    EXPECT_NE(log.find("[Command] [error] set {} to {0} and {:d} {\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[Command] [error] 100% {}}\n"), std::string::npos) << log;
}

// The read failure is printed twice, once per aggregator, with an empty path, and every logger is
// null. The process level is still tracked (40, then 30 after level=Info), and setting a handler
// still completes.
TEST_F(LoggersTest, WithoutConfigurationLoggersAreEmpty)
{
    ChildResult const result = Run({"getlevel=AppVersion", "log=AppVersion=Fatal=nowhere", "processlevel", "level=Info",
                                    "processlevel", "handler"});
    EXPECT_EQ(result.output,
              "Could not read logger configurations file \nCould not read logger configurations file \n"
              "getlevel=AppVersion=empty\nempty=AppVersion\nprocesslevel=40\nprocesslevel=30\nhandler=done\n");
}

// The missing library is reported by both aggregators, so lines[1] and lines[2] match. The
// handler-only library fails only in the factory aggregator and the plugin only in the
// event-handler aggregator, yet the plugin entry still logs.
TEST_F(LoggersTest, BrokenVariantsAreReportedAndSkipped)
{
    std::string const missing = m_dir / "libQor.Missing.so";
    std::string const handlerOnly = R"({"name": "handlerOnly", "libraryPath": ")" + kHandlerOnly + R"("},)";
    std::string const absent = R"({"name": "absent", "libraryPath": ")" + missing + R"("},)";
    ChildResult const result =
        Run({PluginConfiguration(handlerOnly + absent), "log=Command=Warning=still logging", "handler"});
    auto const lines = LoggingTest::SplitLines(result.output);
    ASSERT_EQ(lines.size(), 6u) << result.output;
    // Factory aggregator, then event-handler aggregator, each in entry order.
    EXPECT_EQ(lines[0], "Error Instantiate Factory From Library: " + kHandlerOnly +
                            " Error: Undefined Symbol: ILoggingLoaderFactoryMaker");
    EXPECT_EQ(lines[1].rfind("Error Loading Library: " + missing + " Error: ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], lines[1]);
    EXPECT_EQ(lines[3], kUndefinedHandler);
    EXPECT_EQ(lines[4], "event handler reached the library: 1");
    EXPECT_EQ(lines[5], "handler=done");
    EXPECT_EQ(CountOccurrences(Log(), "[Command] [warning] still logging"), 1u);
}

TEST_F(LoggersTest, InvalidJsonDropsTheWholeConfiguration)
{
    // The trailing comma and the extra bracket make the whole file unparsable, so even the valid
    // plugin entry is dropped and both aggregators report the file's content.
    std::string const content = R"({"loggers": [{"name": "spd", "libraryPath": ")" + kPlugin + R"("}, ]]})";
    ChildResult const result = Run({Configure(content), "getlevel=Command"});
    EXPECT_EQ(result.output, "Could not read json resource " + content + "\nCould not read json resource " + content +
                                 "\ngetlevel=Command=empty\n");
}

TEST_F(LoggersTest, ConfigurationPathComesFromTheFirstArgumentHoldingTheKey)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string path;
    };
    // An argument merely containing the key counts, and its path is cut at the key's length from
    // the argument's start, so the "x" prefix leaves ":/a.cfg". When the key is given twice, only
    // the first argument is used.
    for (Case const& c :
         {Case{{"path"}, ""}, Case{{"xlogger_configurations_path:/a.cfg", "path"}, ":/a.cfg"},
          Case{{"logger_configurations_path:/first.cfg", "logger_configurations_path:/second.cfg", "path"},
               "/first.cfg"}})
    {
        ChildResult const result = Run(c.arguments);
        auto const lines = LoggingTest::SplitLines(result.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "path=" + c.path);
    }
}
