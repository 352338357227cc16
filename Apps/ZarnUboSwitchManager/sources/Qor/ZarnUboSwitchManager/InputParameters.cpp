/*
 * Parses the manager's command line into a Parameters value. The constructor stores the defaults,
 * and Parse copies them into a fresh Parameters. Parse then tests each argument against a static
 * option table by prefix, and the first matching row receives the text after its key. Numeric
 * values go through the StringToInt overloads, which return the given default when the text does
 * not convert. Ports go through ToPortNumber, and any bad port or unknown argument throws
 * InvalidInputParameterException. An empty command line yields a help request.
 */
#include "Qor/ZarnUboSwitchManager/InputParameters.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <vector>

#include "Qor/ZarnUboSwitchManager/InvalidInputParameterException.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

namespace
{

using Parameters = InputParameters::Parameters;

// Both refusals build their messages with the "InputParameters:Parse" prefix and end parsing by
// throwing.
[[noreturn]] void Refuse(std::string const& message)
{
    throw InvalidInputParameterException(message.c_str());
}

// One row of the option table: a flag (no value) or a key whose value is the
// rest of the argument.
struct Row
{
    // This is the option text from Constants, including the trailing colon for keys.
    char const* text;
    // The setter receives the Parameters being filled, the text after the key, and the whole
    // argument for error messages.
    std::function<void(Parameters&, std::string const& value, std::string const& argument)> apply;
};

// For example, local_port_number:0 gives value "0", which ToPortNumber rejects, so the throw reads
// "...Invalid Port Number local_port_number:0 (a port is a number from 1 to 65535)".
void SetPort(int& field, std::string const& value, std::string const& argument)
{
    if (!InputParameters::ToPortNumber(value, field))
        Refuse("InputParameters:Parse Invalid Port Number " + argument + " (a port is a number from " +
               std::to_string(Constants::MINIMUM_PORT_NUMBER) + " to " +
               std::to_string(Constants::MAXIMUM_PORT_NUMBER) + ")");
}

// Rows in the order the parser tests them.
std::vector<Row> const& OptionTable()
{
    using namespace Constants;
    using V = std::string const&;
    // The table is built once, on the first call, as a function-local static. Each default's type
    // selects the StringToInt overload: a long for the file size, a short for the pool sizes, and
    // int elsewhere. Values of text keys are stored as given, and a running mode other than
    // console becomes Daemon.
    static std::vector<Row> const table = {
        {LONG_VERSION_ARG, [](Parameters& p, V, V) { p.version = true; }},
        {SHORT_VERSION_ARG, [](Parameters& p, V, V) { p.version = true; }},
        {LONG_HELP_ARG, [](Parameters& p, V, V) { p.help = true; }},
        {SHORT_HELP_ARG, [](Parameters& p, V, V) { p.help = true; }},
        {LOGGER_CONFIGURATIONS_PATH_ARG, [](Parameters& p, V v, V) { p.loggerConfigurationsPath = v; }},
        {REDIRECT_OUTPUT_ARG, [](Parameters& p, V v, V) { p.redirectOutput = v; }},
        {REDIRECT_OUTPUT_SPLIT_PERIOD_ARG, [](Parameters& p, V v, V)
         { p.redirectOutputSplitPeriod = InputParameters::StringToInt(v, DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD); }},
        {REDIRECT_OUTPUT_FILE_SIZE_ARG, [](Parameters& p, V v, V)
         { p.redirectOutputFileSize = InputParameters::StringToInt(v, DEFAULT_REDIRECT_OUTPUT_FILE_SIZE); }},
        {LOCAL_PORT_NUMBER_ARG, [](Parameters& p, V v, V a) { SetPort(p.localPortNumber, v, a); }},
        {LOCAL_SECOND_PORT_NUMBER_ARG, [](Parameters& p, V v, V a) { SetPort(p.localSecondPortNumber, v, a); }},
        {LOCAL_MONITORING_PORT_NUMBER_ARG, [](Parameters& p, V v, V a) { SetPort(p.localMonitoringPortNumber, v, a); }},
        {REMOTE_IP_ADDRESS_ARG, [](Parameters& p, V v, V) { p.remoteIpAddress = v; }},
        {REMOTE_PORT_NUMBER_ARG, [](Parameters& p, V v, V a) { SetPort(p.remotePortNumber, v, a); }},
        {REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND_ARG,
         [](Parameters& p, V v, V)
         {
             // For example, remote_ms_connection_timeout:2500ms gives 2500, because conversion
             // stops at the first non-digit, while remote_ms_connection_timeout:abc gives the
             // default 10000.
             p.remoteConnectionTimeoutInMillisecond =
                 InputParameters::StringToInt(v, DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND);
         }},
        {REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND_ARG,
         [](Parameters& p, V v, V)
         {
             // The receive timeout follows the same rule, with 60000 as the fallback.
             p.remoteReceiveTimeoutInMillisecond =
                 InputParameters::StringToInt(v, DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND);
         }},
        {LOG_LEVEL_ARG, [](Parameters& p, V v, V) { p.logLevel = qor::logging::ILogger::FromString(v); }},
        {RUNNING_MODE_ARG, [](Parameters& p, V v, V)
         { p.runningMode = RunningMode::IsConsoleMode(v) ? RunningMode::Console : RunningMode::Daemon; }},
        {DATA_SETUP_FOLDER_ARG, [](Parameters& p, V v, V) { p.dataSetupFolder = v; }},
        {OPTIONS_FILENAME_ARG, [](Parameters& p, V v, V) { p.optionsFilename = v; }},
        {SWITCH_MONITORING_OPTIONS_FILENAME_ARG, [](Parameters& p, V v, V) { p.switchMonitoringOptionsFilename = v; }},
        {INITIAL_THREAD_POOL_SIZE_ARG, [](Parameters& p, V v, V)
         { p.initialThreadPoolSize = InputParameters::StringToInt(v, DEFAULT_INITIAL_THREAD_POOL_SIZE); }},
        {MAXIMUM_THREAD_POOL_SIZE_ARG, [](Parameters& p, V v, V)
         { p.maximumThreadPoolSize = InputParameters::StringToInt(v, DEFAULT_MAXIMUM_THREAD_POOL_SIZE); }},
    };
    // The reference stays valid for the program's life because the table is static.
    return table;
}

// Shared rule of the three StringToInt forms.
bool ConvertDecimal(std::string const& text, long long minimum, long long maximum, long long& result)
{
    // strtoll needs a terminated string, which c_str provides.
    char const* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno only on error, so a stale ERANGE left by earlier code would otherwise
    // reject good input.
    errno = 0;
    // Base 10: leading whitespace and a sign are accepted, and reading stops at the first
    // non-digit. Trailing text is ignored.
    long long const value = std::strtoll(begin, &end, 10);
    // end equal to begin means no digit was read, as for "", "abc" or "-". ERANGE means the text
    // exceeds long long. The bounds then narrow the value to the caller's type, so "3000000000"
    // fails for int.
    if (end == begin || errno == ERANGE || value < minimum || value > maximum)
        return false;
    // result is written only on success, so callers keep their own initial value otherwise.
    result = value;
    return true;
}

} // namespace

// Only the defaults are stored here; the log level stays as text until each Parse converts it.
InputParameters::InputParameters(int redirectOutputSplitPeriod, long redirectOutputFileSize, int localPortNumber,
                                 int localSecondPortNumber, int localMonitoringPortNumber,
                                 int remoteConnectionTimeoutInMillisecond, int remoteReceiveTimeoutInMillisecond,
                                 std::string logLevel, RunningMode runningMode, std::string dataSetupFolder,
                                 std::string optionsFilename, std::string switchMonitoringOptionsFilename,
                                 short initialThreadPoolSize, short maximumThreadPoolSize, int remotePortNumber)
    : m_redirectOutputSplitPeriod(redirectOutputSplitPeriod),
      m_redirectOutputFileSize(redirectOutputFileSize),
      m_localPortNumber(localPortNumber),
      m_localSecondPortNumber(localSecondPortNumber),
      m_localMonitoringPortNumber(localMonitoringPortNumber),
      m_remoteConnectionTimeoutInMillisecond(remoteConnectionTimeoutInMillisecond),
      m_remoteReceiveTimeoutInMillisecond(remoteReceiveTimeoutInMillisecond),
      m_logLevel(std::move(logLevel)),
      m_runningMode(runningMode),
      m_dataSetupFolder(std::move(dataSetupFolder)),
      m_optionsFilename(std::move(optionsFilename)),
      m_switchMonitoringOptionsFilename(std::move(switchMonitoringOptionsFilename)),
      m_initialThreadPoolSize(initialThreadPoolSize),
      m_maximumThreadPoolSize(maximumThreadPoolSize),
      m_remotePortNumber(remotePortNumber)
{
}

// Arguments apply left to right, so a key given twice keeps its last value.
InputParameters::Parameters InputParameters::Parse(int argc, char const** argv) const
{
    Parameters parameters;
    // The path, redirect and remote address fields have no constructor default, so they stay empty
    // unless given on the command line.
    parameters.redirectOutputSplitPeriod = m_redirectOutputSplitPeriod;
    parameters.redirectOutputFileSize = m_redirectOutputFileSize;
    parameters.localPortNumber = m_localPortNumber;
    parameters.localSecondPortNumber = m_localSecondPortNumber;
    parameters.localMonitoringPortNumber = m_localMonitoringPortNumber;
    parameters.remotePortNumber = m_remotePortNumber;
    parameters.remoteConnectionTimeoutInMillisecond = m_remoteConnectionTimeoutInMillisecond;
    parameters.remoteReceiveTimeoutInMillisecond = m_remoteReceiveTimeoutInMillisecond;
    // An unrecognised level text gives whatever ILogger::FromString returns for it.
    parameters.logLevel = qor::logging::ILogger::FromString(m_logLevel);
    parameters.runningMode = m_runningMode;
    parameters.dataSetupFolder = m_dataSetupFolder;
    parameters.optionsFilename = m_optionsFilename;
    parameters.switchMonitoringOptionsFilename = m_switchMonitoringOptionsFilename;
    parameters.initialThreadPoolSize = m_initialThreadPoolSize;
    parameters.maximumThreadPoolSize = m_maximumThreadPoolSize;

    // With only the program name, no argument is read and help is reported.
    if (argc < 2)
    {
        parameters.help = true;
        return parameters;
    }
    // k starts at 1 to skip the program name.
    for (int k = 1; k < argc; ++k)
    {
        // A null entry becomes an empty string, which matches no row and is refused.
        std::string const argument = argv[k] ? argv[k] : "";
        bool matched = false;
        // The first matching row wins, in table order.
        for (auto const& row : OptionTable())
        {
            std::string const text = row.text;
            if (!StartsWith(argument, text))
                continue;
            // For flags the remainder is passed but ignored. local_port_number:9090 passes "9090".
            row.apply(parameters, argument.substr(text.size()), argument);
            matched = true;
            break;
        }
        // The first unknown argument throws, and the partly filled Parameters is not returned.
        if (!matched)
            Refuse("InputParameters:Parse Invalid Input Parameter " + argument);
    }
    return parameters;
}

// This overload accepts any value in the 32-bit signed range.
int InputParameters::StringToInt(std::string const& text, int fallback)
{
    long long value = 0;
    return ConvertDecimal(text, INT32_MIN, INT32_MAX, value) ? static_cast<int>(value) : fallback;
}

// This overload accepts any value in the 64-bit signed range before the cast to long.
long InputParameters::StringToInt(std::string const& text, long fallback)
{
    long long value = 0;
    return ConvertDecimal(text, INT64_MIN, INT64_MAX, value) ? static_cast<long>(value) : fallback;
}

// This overload accepts the full 32-bit range first, not the 16-bit range.
short InputParameters::StringToInt(std::string const& text, short fallback)
{
    long long value = 0;
    if (!ConvertDecimal(text, INT32_MIN, INT32_MAX, value))
        return fallback;
    // Only the low 16 bits survive: "70000" gives 4464 (70000 minus 65536), and "-1" stays -1
    // because 0xFFFF maps back to -1.
    return static_cast<short>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

// Unlike StringToInt this is strict, and port is written only when the whole text passes.
bool InputParameters::ToPortNumber(std::string const& text, int& port)
{
    // At most five digits keeps the running value below 100000, so the loop cannot overflow an
    // int.
    if (text.empty() || text.size() > 5)
        return false;
    int value = 0;
    for (char const c : text)
    {
        // Any sign, blank or other non-digit rejects the whole text.
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // "0" and "65536" are refused, while leading zeros pass: "08080" gives 8080.
    if (value < Constants::MINIMUM_PORT_NUMBER || value > Constants::MAXIMUM_PORT_NUMBER)
        return false;
    port = value;
    return true;
}

// A text shorter than the prefix never matches, since compare then sees different lengths.
bool InputParameters::StartsWith(std::string const& text, std::string const& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
