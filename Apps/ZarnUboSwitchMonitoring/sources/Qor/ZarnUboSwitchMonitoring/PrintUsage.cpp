/*
 * Builds the help text from one table of option rows. The table is walked twice: once for the
 * one-line example and once for the parameter list. The version and help lines are written by hand
 * between the two walks. Text returns the string; Print writes it to standard output.
 */
#include "Qor/ZarnUboSwitchMonitoring/PrintUsage.h"

#include "Qor/ZarnUboSwitchMonitoring/Constants.h"

#include <iostream>

namespace Qor::ZarnUboSwitchMonitoring
{

namespace
{

// One option as shown in the usage text: its key, an example value for the sample command line, a
// placeholder, a padding count and a description.
struct UsageRow
{
    const char* key;
    const char* example;
    const char* placeholder;
    // Spaces between placeholder and description, set by hand per row. Changing a key or
    // placeholder needs this adjusted to keep the descriptions aligned.
    int blanks;
    const char* description;
};

using namespace Constants;

// Row order is output order in both the example line and the parameter list.
const UsageRow usageRows[] = {
    {LOGGER_CONFIGURATIONS_PATH_ARG, "./LoggerConfigurationsForMonitoring.cfg", "<filepath>", 56,
     "full logger configurations path (multiple loggers are supported)"},
    {REDIRECT_OUTPUT_ARG, "/mnt/APPS/data/log/zarnuboswitchManager.log", "<filepath>", 67,
     "full file name to which the standard output will be redirected"},
    {REDIRECT_OUTPUT_SPLIT_PERIOD_ARG, "300", "<period>", 56,
     "wait period before to check the redirect output file size before to split (express in seconds -> default = "
     "300 seconds)"},
    {REDIRECT_OUTPUT_FILE_SIZE_ARG, "26214400", "<size>", 61,
     "maximum size of the redirect output file before a split (express in bytes)"},
    {REMOTE_IP_ADDRESS_ARG, "127.0.0.1", "<ip address>", 62, "remote ip address used by the client thrift"},
    {REMOTE_PORT_NUMBER_ARG, "9092", "<port>", 68, "remote port number used by the client thrift"},
    {REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND_ARG, "10000", "<Connection Timeout>", 44,
     "remote thrift connection timeout expressed in milli-seconds"},
    {REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND_ARG, "60000", "<Receive Timeout>", 50,
     "remote thrift receive timeout expressed in milli-seconds"},
    {LOG_LEVEL_ARG, "Warning", "<Log Level>", 72, "log level"},
    {MONITORING_PROCESSOR_MODE_ARG, "Thrift", "<monitoring processor mode type>", 35,
     "monitoring processor mode type (Thrift = default / Fake)"},
    {COLLECT_METRICS_PERIOD_ARG, "5", "<period>", 62,
     "wait period before to collect another sample of metrics (express in seconds -> default = 5 seconds)"},
    {DATA_SETUP_FOLDER_ARG, "/data", "<filepath>", 65, "watch folder for dynamic parameters"},
    {OPTIONS_FILENAME_ARG, "SwitchMonitoringOptions.json", "<filename>", 66, "dynamic parameters filename"},
};

} // namespace

std::string PrintUsage::Text()
{
    std::string text = "Usage:\n"
                       " ZarnUboSwitchMonitoring [OPTION] FILEPATH... [STDOUT REDIRECTION]\n"
                       "FILEPATH is a full filepath\n"
                       "Example: ZarnUboSwitchMonitoring";
    for (const auto& row : usageRows)
    {
        // The example follows the key with no separator, so each key must end with its own
        // separator character.
        text.append(" ").append(row.key).append(row.example);
    }
    text.append(" \n\nMiscellaneous:\n");
    // Fixed padding of 80 and 83 spaces aligns these two hand-written lines; it has to change with
    // the version or help key lengths.
    text.append("  ")
        .append(SHORT_VERSION_ARG)
        .append(", ")
        .append(LONG_VERSION_ARG)
        .append(80, ' ')
        .append("display version information and exit\n");
    text.append("  ")
        .append(SHORT_HELP_ARG)
        .append(", ")
        .append(LONG_HELP_ARG)
        .append(83, ' ')
        .append("display this help text and exit\n");
    text.append("\nParameters:\n");
    for (const auto& row : usageRows)
    {
        // Each row produces one line: two-space indent, key, placeholder, padding, description.
        text.append("  ")
            .append(row.key)
            .append(row.placeholder)
            .append(row.blanks, ' ')
            .append(row.description)
            .append("\n");
    }
    return text;
}

void PrintUsage::Print()
{
    // The flush makes the text appear even when the process exits right after printing.
    std::cout << Text() << std::flush;
}

} // namespace Qor::ZarnUboSwitchMonitoring
