/*
 * Prints the usage text from the Constants keys, so the keys shown are the ones the parser tests.
 * An entry table gives each parameter's sample value, placeholder, padding and description. Print
 * writes a header and a one-line example that joins every key with its sample value. It then
 * writes the two flag lines and one line per parameter.
 */
#include "Qor/ZarnUboSwitchManager/PrintUsage.h"

#include <iostream>
#include <string>

#include "Qor/ZarnUboSwitchManager/Constants.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

namespace
{

// One parameter's usage data: the key text from Constants, plus the fixed texts that go with it.
struct Entry
{
    // The key ends in a colon, so the example line joins it directly to its value.
    char const* key;
    // The sample values are literals that match the Constants defaults but are not linked to them.
    char const* example;
    char const* placeholder;
    // The padding is fixed, not computed. For example, the 27-character
    // logger_configurations_path: key plus the 10-character <filepath> and 56 blanks makes 93.
    // Every line totals 93, so a changed key or placeholder shifts its description column.
    int blanks;
    // The text printed at the end of the parameter's line, after the padding.
    char const* description;
};

// In the order of the parameter list; running_mode: is last in both lists.
Entry const Entries[] = {
    {Constants::LOGGER_CONFIGURATIONS_PATH_ARG, "./LoggerConfigurations.cfg", "<filepath>", 56,
     "full logger configurations path (multiple loggers are supported)"},
    {Constants::REDIRECT_OUTPUT_ARG, "/mnt/APPS/data/log/zarnuboswitchManager.log", "<filepath>", 67,
     "full file name to which the standard output will be redirected"},
    {Constants::REDIRECT_OUTPUT_SPLIT_PERIOD_ARG, "300", "<period>", 56,
     "wait period before to check the redirect output file size before to split (express in seconds)"},
    {Constants::REDIRECT_OUTPUT_FILE_SIZE_ARG, "26214400", "<size>", 61,
     "maximum size of the redirect output file before a split (express in bytes)"},
    {Constants::LOCAL_PORT_NUMBER_ARG, "9090", "<port>", 69, "local port number open by the server"},
    {Constants::LOCAL_SECOND_PORT_NUMBER_ARG, "9091", "<port>", 69, "local second port number open by the server"},
    {Constants::LOCAL_MONITORING_PORT_NUMBER_ARG, "9092", "<port>", 58,
     "local monitoring port number open by the server"},
    {Constants::REMOTE_IP_ADDRESS_ARG, "127.0.0.1", "<ip address>", 62, "remote ip address used by the client thrift"},
    // The backend's own port: the manager's 9090 would make it call itself.
    {Constants::REMOTE_PORT_NUMBER_ARG, "1976", "<port>", 68, "remote port number used by the client thrift"},
    {Constants::REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND_ARG, "10000", "<Connection Timeout>", 44,
     "remote thrift connection timeout expressed in milli-seconds"},
    {Constants::REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND_ARG, "60000", "<Receive Timeout>", 50,
     "remote thrift receive timeout expressed in milli-seconds"},
    {Constants::LOG_LEVEL_ARG, "Warning", "<Log Level>", 72, "log level"},
    {Constants::DATA_SETUP_FOLDER_ARG, "/data", "<filepath>", 65, "watch folder for dynamic parameters"},
    {Constants::OPTIONS_FILENAME_ARG, "SwitchManagerOptions.json", "<filename>", 66, "dynamic parameters filename"},
    {Constants::SWITCH_MONITORING_OPTIONS_FILENAME_ARG, "SwitchMonitoringOptions.json", "<filename>", 66,
     "SwitchMonitoring dynamic parameters filename"},
    {Constants::INITIAL_THREAD_POOL_SIZE_ARG, "5", "<size>", 69, "initial thread pool size"},
    {Constants::MAXIMUM_THREAD_POOL_SIZE_ARG, "10", "<size>", 69, "maximum thread pool size"},
    {Constants::RUNNING_MODE_ARG, "Daemon", "<running mode type>", 61,
     "running mode type (Daemon = default / Console)"},
};

void Line(std::ostream& out, std::string const& text)
{
    // std::endl flushes after every line.
    out << text << std::endl;
}

} // namespace

void PrintUsage::Print()
{
    // The default target is std::cout, not the OutputStream the menu writes to.
    Print(std::cout);
}

void PrintUsage::Print(std::ostream& out)
{
    Line(out, "Usage:");
    Line(out, " ZarnUboSwitchManager [OPTION] FILEPATH... [STDOUT REDIRECTION]");
    Line(out, "FILEPATH is a full filepath");
    std::string example = "Example: ZarnUboSwitchManager";
    for (auto const& entry : Entries)
        example += std::string(" ") + entry.key + entry.example;
    Line(out, example + " ");
    Line(out, "");
    Line(out, "Miscellaneous:");
    // "-v, --version" is 13 characters, and with 80 blanks it reaches the same 93 as the parameter
    // lines.
    Line(out, std::string("  ") + Constants::SHORT_VERSION_ARG + ", " + Constants::LONG_VERSION_ARG +
                  std::string(80, ' ') + "display version information and exit");
    // "-h, --help" is 10 characters, and 83 blanks bring it to 93.
    Line(out, std::string("  ") + Constants::SHORT_HELP_ARG + ", " + Constants::LONG_HELP_ARG + std::string(83, ' ') +
                  "display this help text and exit");
    Line(out, "");
    Line(out, "Parameters:");
    // The lines follow the Entries order, with running_mode: last.
    for (auto const& entry : Entries)
        Line(out,
             std::string("  ") + entry.key + entry.placeholder + std::string(entry.blanks, ' ') + entry.description);
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
