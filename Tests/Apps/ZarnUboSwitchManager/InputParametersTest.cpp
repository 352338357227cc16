/*
 * Tests InputParameters::Parse by giving it an argv whose first entry is a program name and
 * checking the returned Parameters. Every helper starts from the same constructor values, and
 * Refusal turns an InvalidInputParameterException into its message text. The cases cover defaults,
 * each key:value form, prefix flags, word matching, fallback for bad numbers, last value winning,
 * refusal of unknown arguments and bad ports, and StringToInt on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Qor/ZarnUboSwitchManager/InputParameters.h"
#include "Qor/ZarnUboSwitchManager/InvalidInputParameterException.h"

using Qor::ZarnUboSwitchManager::InputParameters;
using Qor::ZarnUboSwitchManager::InvalidInputParameterException;
using Qor::ZarnUboSwitchManager::RunningMode;
using Level = qor::logging::ILogger::Level;

namespace
{

// The constructor values, in order, are: split period, output file size, the three local ports,
// connection and receive timeouts, log level, running mode, folder, both option file names and the
// two thread pool sizes.
InputParameters Defaults()
{
    return InputParameters(300, 26214400, 9090, 9091, 9092, 10000, 60000, "Warning", RunningMode::Daemon, "/data",
                           "SwitchManagerOptions.json", "SwitchMonitoringOptions.json", 5, 10);
}

InputParameters::Parameters Parse(std::vector<std::string> const& arguments)
{
    // argv[0] holds a program name, as on a real command line; the c_str pointers stay valid
    // because arguments outlives the Parse call.
    std::vector<char const*> argv = {"Qor.ZarnUboSwitchManager"};
    for (auto const& argument : arguments)
        argv.push_back(argument.c_str());
    return Defaults().Parse(static_cast<int>(argv.size()), argv.data());
}

std::string Refusal(std::vector<std::string> const& arguments)
{
    // Returns "(accepted)" when Parse does not throw, so a missing refusal shows as a plain text
    // mismatch; other exception types pass through.
    try
    {
        Parse(arguments);
    }
    catch (InvalidInputParameterException const& error)
    {
        return error.what();
    }
    return "(accepted)";
}

} // namespace

TEST(InputParametersTest, NoArgumentAsksForHelpAndKeepsEveryDefault)
{
    // With no argument at all, help is set and every field keeps its constructor value. The remote
    // port, which the constructor does not take, comes out as 1976.
    auto const p = Parse({});
    EXPECT_TRUE(p.help);
    EXPECT_FALSE(p.version);
    EXPECT_EQ(p.redirectOutputSplitPeriod, 300);
    EXPECT_EQ(p.redirectOutputFileSize, 26214400);
    EXPECT_EQ(p.localPortNumber, 9090);
    EXPECT_EQ(p.localSecondPortNumber, 9091);
    EXPECT_EQ(p.localMonitoringPortNumber, 9092);
    EXPECT_EQ(p.remotePortNumber, 1976); // the backend's own port
    EXPECT_EQ(p.remoteConnectionTimeoutInMillisecond, 10000);
    EXPECT_EQ(p.remoteReceiveTimeoutInMillisecond, 60000);
    EXPECT_EQ(p.logLevel, qor::logging::ILogger::Warning);
    EXPECT_EQ(p.runningMode, RunningMode::Daemon);
    EXPECT_EQ(p.dataSetupFolder, "/data");
    EXPECT_EQ(p.optionsFilename, "SwitchManagerOptions.json");
    EXPECT_EQ(p.switchMonitoringOptionsFilename, "SwitchMonitoringOptions.json");
    EXPECT_EQ(p.initialThreadPoolSize, 5);
    EXPECT_EQ(p.maximumThreadPoolSize, 10);
    EXPECT_TRUE(p.remoteIpAddress.empty());
    EXPECT_TRUE(p.redirectOutput.empty());
}

TEST(InputParametersTest, EveryKeyReachesItsField)
{
    // 4096000000 does not fit in 32 bits and 40000 does not fit in a signed 16-bit number, yet
    // both arrive intact. The pool size of 70000 keeps only its low 16 bits: 70000 - 65536 = 4464.
    auto const p = Parse(
        {"logger_configurations_path:./x.cfg", "redirect_output:/tmp/out.log", "redirect_output_split_period:60",
         "redirect_output_file_size:4096000000", "local_port_number:40000", "local_second_port_number:65535",
         "local_monitoring_port_number:1", "remote_ip_address:10.0.0.2", "remote_port_number:2000",
         "remote_ms_connection_timeout:1500", "remote_ms_receive_timeout:2500", "log_level:Info",
         "running_mode:console", "data_setup_folder:/tmp/a", "options_filename:m.json",
         "switch_monitoring_options_filename:s.json", "initial_thread_pool_size:2", "maximum_thread_pool_size:70000"});
    // Any argument clears the help that an empty command line sets.
    EXPECT_FALSE(p.help);
    EXPECT_EQ(p.loggerConfigurationsPath, "./x.cfg");
    EXPECT_EQ(p.redirectOutput, "/tmp/out.log");
    EXPECT_EQ(p.redirectOutputSplitPeriod, 60);
    EXPECT_EQ(p.redirectOutputFileSize, 4096000000L);
    EXPECT_EQ(p.localPortNumber, 40000); // above 32767 without a wrap
    EXPECT_EQ(p.localSecondPortNumber, 65535);
    EXPECT_EQ(p.localMonitoringPortNumber, 1);
    EXPECT_EQ(p.remoteIpAddress, "10.0.0.2");
    EXPECT_EQ(p.remotePortNumber, 2000);
    EXPECT_EQ(p.remoteConnectionTimeoutInMillisecond, 1500);
    EXPECT_EQ(p.remoteReceiveTimeoutInMillisecond, 2500);
    EXPECT_EQ(p.logLevel, qor::logging::ILogger::Info);
    EXPECT_EQ(p.runningMode, RunningMode::Console);
    EXPECT_EQ(p.dataSetupFolder, "/tmp/a");
    EXPECT_EQ(p.optionsFilename, "m.json");
    EXPECT_EQ(p.switchMonitoringOptionsFilename, "s.json");
    EXPECT_EQ(p.initialThreadPoolSize, 2);
    EXPECT_EQ(p.maximumThreadPoolSize, 4464); // low 16 bits of 70000
}

TEST(InputParametersTest, FlagsArePrefixesAndOnlyTurnOn)
{
    // Flags match as prefixes, so "-verbose" counts as the version flag and "-hx" and "--helpme"
    // count as help, while "-v" sets no help.
    auto const both = Parse({"--version", "--help"});
    EXPECT_TRUE(both.version);
    EXPECT_TRUE(both.help);
    EXPECT_TRUE(Parse({"-verbose"}).version);
    EXPECT_TRUE(Parse({"-hx"}).help);
    EXPECT_TRUE(Parse({"--helpme"}).help);
    EXPECT_FALSE(Parse({"-v"}).help);
}

TEST(InputParametersTest, WordsAndModes)
{
    struct Case
    {
        std::string argument;
        Level level;
        RunningMode::Value mode;
    };
    // log_level takes only the exact word and gives NoLog for anything else, even lower-case
    // "info". running_mode ignores case but needs the whole word, so "Consoles" and an empty value
    // leave Daemon. The other field in each row keeps its default.
    Case const cases[] = {
        {"log_level:Debug", qor::logging::ILogger::Debug, RunningMode::Daemon},
        {"log_level:info", qor::logging::ILogger::NoLog, RunningMode::Daemon},
        {"log_level:", qor::logging::ILogger::NoLog, RunningMode::Daemon},
        {"running_mode:CONSOLE", qor::logging::ILogger::Warning, RunningMode::Console},
        {"running_mode:Consoles", qor::logging::ILogger::Warning, RunningMode::Daemon},
        {"running_mode:", qor::logging::ILogger::Warning, RunningMode::Daemon},
    };
    for (auto const& c : cases)
    {
        auto const p = Parse({c.argument});
        EXPECT_EQ(p.logLevel, c.level) << c.argument;
        EXPECT_EQ(p.runningMode, c.mode) << c.argument;
    }
}

TEST(InputParametersTest, BadNumbersFallBackToTheBuiltInDefault)
{
    // The constructor's defaults differ from the built-in ones here, to show
    // which one a bad number falls back to.
    InputParameters const other(1, 2, 9090, 9091, 9092, 3, 4, "Error", RunningMode::Daemon, "/d", "a", "b", 7, 8);
    // 2147483648 is one past the largest 32-bit int, the 20-digit value overflows 64 bits, and
    // "abc" and the empty value have no digit. Each of these falls back to the built-in default,
    // not the constructor's value. " 42x" reads as 42 because leading spaces are skipped and
    // trailing text is dropped.
    char const* argv[] = {"m",
                          "remote_ms_connection_timeout:2147483648",
                          "redirect_output_file_size:99999999999999999999",
                          "redirect_output_split_period:abc",
                          "initial_thread_pool_size:",
                          "remote_ms_receive_timeout: 42x"};
    // argc is 6 because it counts the program name "m".
    auto const p = other.Parse(6, argv);
    EXPECT_EQ(p.remoteConnectionTimeoutInMillisecond, 10000);
    EXPECT_EQ(p.redirectOutputFileSize, 26214400);
    EXPECT_EQ(p.redirectOutputSplitPeriod, 300);
    EXPECT_EQ(p.initialThreadPoolSize, 5);
    EXPECT_EQ(p.remoteReceiveTimeoutInMillisecond, 42);
    EXPECT_EQ(p.maximumThreadPoolSize, 8); // untouched: the constructor's value
}

TEST(InputParametersTest, LaterValuesWin)
{
    // When a key repeats, the last value is kept.
    EXPECT_EQ(Parse({"data_setup_folder:/tmp/a", "data_setup_folder:/tmp/b"}).dataSetupFolder, "/tmp/b");
    EXPECT_EQ(Parse({"local_port_number:1000", "local_port_number:2000"}).localPortNumber, 2000);
}

TEST(InputParametersTest, UnknownArgumentsAreRefusedWithTheirText)
{
    // Keys must match exactly, so a bare key with no colon, a key in other case, a leading space
    // and an empty argument are all refused. The message quotes the argument as given.
    for (std::string const argument : {"foo:1", "log_level", "Log_Level:Info", "", " local_port_number:1"})
        EXPECT_EQ(Refusal({argument}), "InputParameters:Parse Invalid Input Parameter " + argument);
    // The parse fails before any flag is acted on.
    EXPECT_EQ(Refusal({"--help", "foo:1"}), "InputParameters:Parse Invalid Input Parameter foo:1");
}

TEST(InputParametersTest, PortsOutsideOneTo65535AreRefused)
{
    for (std::string const key :
         {"local_port_number:", "local_second_port_number:", "local_monitoring_port_number:", "remote_port_number:"})
    {
        // Port values must be plain digits from 1 to 65535. Zero, 65536, a sign, a leading space
        // and trailing text are all refused, unlike the general number rule, which skips spaces
        // and drops trailing text.
        for (std::string const value : {"0", "65536", "70000", "-1", "abc", "", " 9093", "9093x", "+80"})
        {
            std::string const message = Refusal({key + value});
            // rfind from position 0 can match only at the start, so this checks that the message
            // begins with the quoted text.
            EXPECT_EQ(message.rfind("InputParameters:Parse Invalid Port Number " + key + value, 0), 0u) << message;
            EXPECT_NE(message.find("from 1 to 65535"), std::string::npos) << message;
        }
    }
}

TEST(InputParametersTest, StringToIntForms)
{
    // StringToInt skips leading spaces, reads an optional sign and digits up to the first other
    // byte, and returns the fallback when there is no digit or the value is out of range.
    EXPECT_EQ(InputParameters::StringToInt("  -12abc", 7), -12);
    EXPECT_EQ(InputParameters::StringToInt("x12", 7), 7);
    EXPECT_EQ(InputParameters::StringToInt("-2147483649", 7), 7);
    // The long form reads up to 9223372036854775807 and falls back one above it.
    EXPECT_EQ(InputParameters::StringToInt("9223372036854775807", 7L), 9223372036854775807L);
    EXPECT_EQ(InputParameters::StringToInt("9223372036854775808", 7L), 7L);
    // 40000 fits an int but not a short and comes back wrapped as 40000 - 65536 = -25536, while
    // 3000000000 is beyond a 32-bit int and gives the fallback 5.
    EXPECT_EQ(InputParameters::StringToInt("40000", short(5)), short(-25536));
    EXPECT_EQ(InputParameters::StringToInt("3000000000", short(5)), short(5));
}
