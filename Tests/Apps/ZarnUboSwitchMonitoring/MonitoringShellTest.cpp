/*
 * Checks the monitoring process's shell parts. These are command-line parsing in InputParameters,
 * the usage text, the DynamicParametersUpdater that applies SwitchMonitoringControl options to a
 * processor configurator, and the factory that builds processors. Parse prepends a program name
 * and parses against a fixed set of defaults, such as port 9092 and period 5, so each expectation
 * can be read against them. Configurator records every setter call, so a test can tell an applied
 * value from one left alone.
 */
#include "Qor/ZarnUboSwitchMonitoring/DynamicParametersUpdater.h"
#include "Qor/ZarnUboSwitchMonitoring/InputParameters.h"
#include "Qor/ZarnUboSwitchMonitoring/MonitoringProcessorFactory.h"
#include "Qor/ZarnUboSwitchMonitoring/PrintUsage.h"
#include "Qor/ZarnUboSwitchMonitoring/ZarnUboSwitchMonitoringException.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <sstream>
#include <vector>

namespace
{

using namespace Qor::ZarnUboSwitchMonitoring;
using Level = qor::logging::ILogger::Level;

// Argument 0 is taken as the program name, so a name is inserted before the test's arguments; the
// returned Parameters start from the constructor's defaults.
InputParameters::Parameters Parse(std::vector<const char*> arguments)
{
    const InputParameters defaults(300, 26214400, 9092, 10000, 60000, "Warning", MonitoringProcessorMode::Thrift, 5,
                                   "/data", "SwitchMonitoringOptions.json");
    arguments.insert(arguments.begin(), "Qor.ZarnUboSwitchMonitoring");
    return defaults.Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(MonitoringInputParametersTest, DefaultsAndPrefixMatching)
{
    // With no arguments at all, Parse asks for help while keeping every default.
    const auto none = Parse({});
    EXPECT_TRUE(none.help);
    EXPECT_EQ(9092, none.remotePortNumber);
    EXPECT_EQ(5, none.collectMetricsPeriod);
    EXPECT_EQ("/data", none.dataSetupFolder);
    EXPECT_EQ("SwitchMonitoringOptions.json", none.optionsFilename);
    EXPECT_EQ(qor::logging::ILogger::Warning, none.logLevel);
    EXPECT_EQ("", none.remoteIpAddress);

    // Options match on prefix: anything starting with -h or --help sets help, and -verbose counts
    // as the version option, not as help.
    EXPECT_TRUE(Parse({"-hx"}).help);
    EXPECT_TRUE(Parse({"--helpme"}).help);
    EXPECT_TRUE(Parse({"-verbose"}).version);
    EXPECT_FALSE(Parse({"-verbose"}).help);
    const auto both = Parse({"--help", "--version"});
    EXPECT_TRUE(both.help && both.version);
    // A named parameter on its own does not ask for help.
    EXPECT_FALSE(Parse({"log_level:Info"}).help);
}

TEST(MonitoringInputParametersTest, ValueTable)
{
    struct Case
    {
        const char* argument;
        std::function<bool(const InputParameters::Parameters&)> holds;
    };
    // Ports 0, -1, 70000 and non-numbers fall back to 9092, while trailing junk is ignored (9093x
    // gives 9093). The period takes negatives and a unit letter but falls back to 5 when empty or
    // too big for int. The file size holds a value beyond 32 bits. "fake" matches in any case,
    // other words give Thrift, and log_level names are case-sensitive, so "warning" gives NoLog.
    const Case cases[] = {
        {"remote_port_number:70000", [](auto& p) { return p.remotePortNumber == 9092; }},
        {"remote_port_number:40000", [](auto& p) { return p.remotePortNumber == 40000; }},
        {"remote_port_number:65535", [](auto& p) { return p.remotePortNumber == 65535; }},
        {"remote_port_number:0", [](auto& p) { return p.remotePortNumber == 9092; }},
        {"remote_port_number:-1", [](auto& p) { return p.remotePortNumber == 9092; }},
        {"remote_port_number:abc", [](auto& p) { return p.remotePortNumber == 9092; }},
        {"remote_port_number:9093x", [](auto& p) { return p.remotePortNumber == 9093; }},
        {"collect_metrics_period:", [](auto& p) { return p.collectMetricsPeriod == 5; }},
        {"collect_metrics_period:10s", [](auto& p) { return p.collectMetricsPeriod == 10; }},
        {"collect_metrics_period:-2", [](auto& p) { return p.collectMetricsPeriod == -2; }},
        {"collect_metrics_period:99999999999", [](auto& p) { return p.collectMetricsPeriod == 5; }},
        {"redirect_output_file_size:99999999999", [](auto& p) { return p.redirectOutputFileSize == 99999999999L; }},
        {"redirect_output_split_period:x", [](auto& p) { return p.redirectOutputSplitPeriod == 300; }},
        {"remote_ms_connection_timeout:250", [](auto& p) { return p.remoteConnectionTimeoutInMillisecond == 250; }},
        {"remote_ms_receive_timeout:  750", [](auto& p) { return p.remoteReceiveTimeoutInMillisecond == 750; }},
        {"monitoring_processor_mode:fake",
         [](auto& p) { return p.monitoringProcessorMode == MonitoringProcessorMode::Fake; }},
        {"monitoring_processor_mode:FAKE",
         [](auto& p) { return p.monitoringProcessorMode == MonitoringProcessorMode::Fake; }},
        {"monitoring_processor_mode:Fake2",
         [](auto& p) { return p.monitoringProcessorMode == MonitoringProcessorMode::Thrift; }},
        {"monitoring_processor_mode:F\xC1KE",
         [](auto& p) { return p.monitoringProcessorMode == MonitoringProcessorMode::Thrift; }},
        {"log_level:warning", [](auto& p) { return p.logLevel == qor::logging::ILogger::NoLog; }},
        {"log_level:Trace", [](auto& p) { return p.logLevel == qor::logging::ILogger::Trace; }},
        {"remote_ip_address:127.0.1.9", [](auto& p) { return p.remoteIpAddress == "127.0.1.9"; }},
        {"data_setup_folder:/tmp/x", [](auto& p) { return p.dataSetupFolder == "/tmp/x"; }},
        {"options_filename:o.json", [](auto& p) { return p.optionsFilename == "o.json"; }},
        {"redirect_output:/tmp/out.log", [](auto& p) { return p.redirectOutput == "/tmp/out.log"; }},
        {"logger_configurations_path:l.cfg", [](auto& p) { return p.loggerConfigurationsPath == "l.cfg"; }},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_TRUE(testCase.holds(Parse({testCase.argument}))) << testCase.argument;
    }
    // The second occurrence replaces the first even when it is invalid, and its fallback is the
    // constructor default 9092, not the earlier 1234.
    EXPECT_EQ(9092, Parse({"remote_port_number:1234", "remote_port_number:nope"}).remotePortNumber)
        << "a later occurrence wins, with the fixed fallback";
}

TEST(MonitoringInputParametersTest, UnknownArgumentIsRefusedWithItsText)
{
    try
    {
        // An unrecognised parameter throws InvalidInputParameterException, even after a valid one,
        // and the message ends with the argument's own text.
        Parse({"log_level:Info", "port:9092"});
        FAIL() << "no exception";
    }
    catch (const InvalidInputParameterException& error)
    {
        EXPECT_STREQ("InputParameters:Parse Invalid Input Parameter port:9092", error.what());
    }
}

TEST(MonitoringUsageTest, TextByteForByte)
{
    // Text returns the usage as one string ending in a newline; descriptions start at column 95,
    // for example the 29-character options_filename part plus 66 spaces.
    const std::string text = PrintUsage::Text();
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(line);
    }
    ASSERT_EQ(23u, lines.size());
    EXPECT_EQ('\n', text.back());
    EXPECT_EQ("Usage:", lines[0]);
    EXPECT_EQ(" ZarnUboSwitchMonitoring [OPTION] FILEPATH... [STDOUT REDIRECTION]", lines[1]);
    EXPECT_EQ("FILEPATH is a full filepath", lines[2]);
    EXPECT_EQ("Example: ZarnUboSwitchMonitoring logger_configurations_path:./LoggerConfigurationsForMonitoring.cfg "
              "redirect_output:/mnt/APPS/data/log/zarnuboswitchManager.log redirect_output_split_period:300 "
              "redirect_output_file_size:26214400 remote_ip_address:127.0.0.1 remote_port_number:9092 "
              "remote_ms_connection_timeout:10000 remote_ms_receive_timeout:60000 log_level:Warning "
              "monitoring_processor_mode:Thrift collect_metrics_period:5 data_setup_folder:/data "
              "options_filename:SwitchMonitoringOptions.json ",
              lines[3]);
    EXPECT_EQ("", lines[4]);
    EXPECT_EQ("Miscellaneous:", lines[5]);
    EXPECT_EQ("  -v, --version" + std::string(80, ' ') + "display version information and exit", lines[6]);
    EXPECT_EQ("  -h, --help" + std::string(83, ' ') + "display this help text and exit", lines[7]);
    EXPECT_EQ("", lines[8]);
    EXPECT_EQ("Parameters:", lines[9]);
    EXPECT_EQ("  logger_configurations_path:<filepath>" + std::string(56, ' ') +
                  "full logger configurations path (multiple loggers are supported)",
              lines[10]);
    EXPECT_EQ("  remote_ms_connection_timeout:<Connection Timeout>" + std::string(44, ' ') +
                  "remote thrift connection timeout expressed in milli-seconds",
              lines[16]);
    EXPECT_EQ("  options_filename:<filename>" + std::string(66, ' ') + "dynamic parameters filename", lines[22]);
}

// Records the calls made on it.
class Configurator : public Qor::Monitoring::IMonitoringProcessorConfigurator
{
public:
    // Every setter bumps sets, so a test sees whether the updater called it, even when the value
    // would not change.
    void SetCollectMetrics(bool collect) override
    {
        collectMetrics = collect;
        ++sets;
    }
    bool IsCollectMetrics() override { return collectMetrics; }
    void SetCollectMetricsPeriod(int seconds) override
    {
        period = seconds;
        ++sets;
    }
    int GetCollectMetricsPeriod() override { return period; }

    // Starts with collecting on and period 5, the values the table expects when the updater makes
    // no call.
    bool collectMetrics = true;
    int period = 5;
    int sets = 0;
};

// A parse failure is reported through EXPECT_TRUE with its text and leaves a null document, so one
// bad row does not abort the table.
Json::Value Document(const std::string& text)
{
    Json::Value document;
    std::istringstream stream(text);
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &document, &errors)) << text;
    return document;
}

TEST(MonitoringControlUpdaterTest, OptionValueTable)
{
    struct Case
    {
        const char* document;
        bool collect;
        int period;
        int sets;
    };
    // The period must be an integer that fits in int: 10.0 is applied, while 10.5, "10" and
    // 3000000000 are skipped, and 5 equals the current value so no setter runs. CollectMetrics
    // must be a real boolean, and both members together give two calls. Any root other than an
    // object holding an object SwitchMonitoringControl changes nothing.
    const Case cases[] = {
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": 10.0}})", true, 10, 1},
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": 10}})", true, 10, 1},
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": 10.5}})", true, 5, 0},
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": "10"}})", true, 5, 0},
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": 5}})", true, 5, 0},
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": -3}})", true, -3, 1},
        {R"({"SwitchMonitoringControl": {"CollectMetricsPeriod": 3000000000}})", true, 5, 0},
        {R"({"SwitchMonitoringControl": {"CollectMetrics": false}})", false, 5, 1},
        {R"({"SwitchMonitoringControl": {"CollectMetrics": "false"}})", true, 5, 0},
        {R"({"SwitchMonitoringControl": {"CollectMetrics": null}})", true, 5, 0},
        {R"({"SwitchMonitoringControl": {"CollectMetrics": false, "CollectMetricsPeriod": 0}})", false, 0, 2},
        {R"({"Other": {"CollectMetrics": false}})", true, 5, 0},
        {R"([{"SwitchMonitoringControl": {"CollectMetrics": false}}])", true, 5, 0},
        {R"({"SwitchMonitoringControl": [false]})", true, 5, 0},
        {R"({"SwitchMonitoringControl": 7})", true, 5, 0},
        {R"("text")", true, 5, 0},
        {R"(12)", true, 5, 0},
    };
    for (const auto& testCase : cases)
    {
        auto configurator = std::make_shared<Configurator>();
        DynamicParametersUpdater updater(configurator);
        // Update must not throw for any row, including non-object roots.
        EXPECT_NO_THROW(updater.Update(Document(testCase.document))) << testCase.document;
        EXPECT_EQ(testCase.collect, configurator->collectMetrics) << testCase.document;
        EXPECT_EQ(testCase.period, configurator->period) << testCase.document;
        EXPECT_EQ(testCase.sets, configurator->sets) << testCase.document;
    }
}

TEST(MonitoringControlUpdaterTest, LevelsByName)
{
    // RetrieveLoggerLevel matches names case-sensitively, gives NoLog for an unknown word, and
    // returns the passed current level when DebugLevel is not a string.
    EXPECT_EQ(qor::logging::ILogger::Error,
              DynamicParametersUpdater::RetrieveLoggerLevel(
                  Document(R"({"SwitchMonitoringControl": {"DebugLevel": "Error"}})"), qor::logging::ILogger::Warning));
    EXPECT_EQ(qor::logging::ILogger::NoLog,
              DynamicParametersUpdater::RetrieveLoggerLevel(
                  Document(R"({"SwitchMonitoringControl": {"DebugLevel": "error"}})"), qor::logging::ILogger::Warning));
    EXPECT_EQ(qor::logging::ILogger::Warning,
              DynamicParametersUpdater::RetrieveLoggerLevel(
                  Document(R"({"SwitchMonitoringControl": {"DebugLevel": 20}})"), qor::logging::ILogger::Warning));
    EXPECT_EQ("NoLog", DynamicParametersUpdater::ToString(qor::logging::ILogger::NoLog));
    EXPECT_EQ("Unknown", DynamicParametersUpdater::ToString(static_cast<Level>(35)));
}

TEST(MonitoringProcessorFactoryTest, ProcessorsStartCollectingWithTheirPeriod)
{
    // Nothing listens there; the Thrift processor makes no connection while it is built.
    auto thrift = MonitoringProcessorFactory::CreateThriftMonitoringProcessor(3600, "127.0.1.77", 9, 100, 100);
    // A newly built Thrift processor has collecting on and reports the period passed to the
    // factory.
    EXPECT_TRUE(thrift->IsCollectMetrics());
    EXPECT_EQ(3600, thrift->GetCollectMetricsPeriod());
    // The fake processor keeps even a negative period as given.
    auto fake = MonitoringProcessorFactory::CreateFakeMonitoringProcessor(-1);
    EXPECT_TRUE(fake->IsCollectMetrics());
    EXPECT_EQ(-1, fake->GetCollectMetricsPeriod());
}

} // namespace
