/*
 * Turns the command line into a Parameters record, starting from defaults held by the
 * InputParameters object. Parse copies the stored defaults and converts the stored log-level text.
 * It then matches each argument against a fixed table of option prefixes and lets the first
 * matching entry write its field. Numeric values go through StringToInt overloads that fall back
 * to a constant default when the text does not convert. With fewer than two arguments, help is set
 * and nothing is parsed; any argument that matches no prefix throws.
 */
#include "Qor/ZarnUboSwitchMonitoring/InputParameters.h"

#include "Qor/ZarnUboSwitchMonitoring/ZarnUboSwitchMonitoringException.h"

#include <cctype>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Qor::ZarnUboSwitchMonitoring
{

using namespace Constants;

// Exact, case-insensitive comparison with "FAKE": "fake" and "FaKe" match, while "fakes" fails the
// size test. The cast to unsigned char keeps std::toupper defined for bytes above 127.
bool IsFakeMode(const std::string& text)
{
    static const std::string fake = "FAKE";
    if (text.size() != fake.size())
    {
        return false;
    }
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        if (std::toupper(static_cast<unsigned char>(text[index])) != fake[index])
        {
            return false;
        }
    }
    return true;
}

// Only stores the values; the log-level text is converted each time Parse runs.
InputParameters::InputParameters(int redirectOutputSplitPeriod, long redirectOutputFileSize, int remotePortNumber,
                                 int remoteConnectionTimeoutInMillisecond, int remoteReceiveTimeoutInMillisecond,
                                 std::string logLevel, MonitoringProcessorMode monitoringProcessorMode,
                                 int collectMetricsPeriod, std::string dataSetupFolder, std::string optionsFilename)
    : m_redirectOutputSplitPeriod(redirectOutputSplitPeriod),
      m_redirectOutputFileSize(redirectOutputFileSize),
      m_remotePortNumber(remotePortNumber),
      m_remoteConnectionTimeoutInMillisecond(remoteConnectionTimeoutInMillisecond),
      m_remoteReceiveTimeoutInMillisecond(remoteReceiveTimeoutInMillisecond),
      m_logLevel(std::move(logLevel)),
      m_monitoringProcessorMode(monitoringProcessorMode),
      m_collectMetricsPeriod(collectMetricsPeriod),
      m_dataSetupFolder(std::move(dataSetupFolder)),
      m_optionsFilename(std::move(optionsFilename))
{
}

InputParameters::Parameters InputParameters::Parse(int argc, const char** argv) const
{
    Parameters parameters;
    parameters.redirectOutputSplitPeriod = m_redirectOutputSplitPeriod;
    parameters.redirectOutputFileSize = m_redirectOutputFileSize;
    parameters.remotePortNumber = m_remotePortNumber;
    parameters.remoteConnectionTimeoutInMillisecond = m_remoteConnectionTimeoutInMillisecond;
    parameters.remoteReceiveTimeoutInMillisecond = m_remoteReceiveTimeoutInMillisecond;
    // The constructor's defaults replace the Parameters member initializers, so these values are
    // what any option left off the command line ends up with.
    parameters.logLevel = qor::logging::ILogger::FromString(m_logLevel);
    parameters.monitoringProcessorMode = m_monitoringProcessorMode;
    parameters.collectMetricsPeriod = m_collectMetricsPeriod;
    parameters.dataSetupFolder = m_dataSetupFolder;
    parameters.optionsFilename = m_optionsFilename;
    // Only the program name is present: the record carries the defaults and help is set, so the
    // caller prints usage.
    if (argc < 2)
    {
        parameters.help = true;
        return parameters;
    }

    using Apply = std::function<void(Parameters&, const std::string&)>;
    // Matched by prefix, in this order; the value is the rest of the argument.
    static const std::pair<const char*, Apply> options[] = {
        {LONG_VERSION_ARG, [](Parameters& p, const std::string&) { p.version = true; }},
        {SHORT_VERSION_ARG, [](Parameters& p, const std::string&) { p.version = true; }},
        {LONG_HELP_ARG, [](Parameters& p, const std::string&) { p.help = true; }},
        {SHORT_HELP_ARG, [](Parameters& p, const std::string&) { p.help = true; }},
        {LOGGER_CONFIGURATIONS_PATH_ARG, [](Parameters& p, const std::string& v) { p.loggerConfigurationsPath = v; }},
        {REDIRECT_OUTPUT_ARG, [](Parameters& p, const std::string& v) { p.redirectOutput = v; }},
        {REDIRECT_OUTPUT_SPLIT_PERIOD_ARG, [](Parameters& p, const std::string& v)
         { p.redirectOutputSplitPeriod = StringToInt(v, DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD); }},
        {REDIRECT_OUTPUT_FILE_SIZE_ARG, [](Parameters& p, const std::string& v)
         { p.redirectOutputFileSize = StringToInt(v, DEFAULT_REDIRECT_OUTPUT_FILE_SIZE); }},
        {REMOTE_IP_ADDRESS_ARG, [](Parameters& p, const std::string& v) { p.remoteIpAddress = v; }},
        {REMOTE_PORT_NUMBER_ARG,
         [](Parameters& p, const std::string& v)
         {
             // Text that is not a number makes StringToInt return the default port directly.
             const int port = StringToInt(v, DEFAULT_REMOTE_PORT_NUMBER);
             // Out-of-range numbers also fall back: "0" or "70000" gives the default port, and
             // "8080" is kept.
             p.remotePortNumber = port >= 1 && port <= 65535 ? port : DEFAULT_REMOTE_PORT_NUMBER;
         }},
        {REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND_ARG,
         [](Parameters& p, const std::string& v) {
             // No range check is made, so a negative or zero timeout passes through unchanged.
             p.remoteConnectionTimeoutInMillisecond = StringToInt(v, DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND);
         }},
        {REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND_ARG, [](Parameters& p, const std::string& v)
         { p.remoteReceiveTimeoutInMillisecond = StringToInt(v, DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND); }},
        {LOG_LEVEL_ARG, [](Parameters& p, const std::string& v) { p.logLevel = qor::logging::ILogger::FromString(v); }},
        {MONITORING_PROCESSOR_MODE_ARG,
         [](Parameters& p, const std::string& v) {
             // Any text other than a case-insensitive "fake", including an empty value, selects
             // Thrift.
             p.monitoringProcessorMode =
                 IsFakeMode(v) ? MonitoringProcessorMode::Fake : MonitoringProcessorMode::Thrift;
         }},
        {COLLECT_METRICS_PERIOD_ARG, [](Parameters& p, const std::string& v)
         { p.collectMetricsPeriod = StringToInt(v, DEFAULT_COLLECT_METRICS_PERIOD); }},
        {DATA_SETUP_FOLDER_ARG, [](Parameters& p, const std::string& v) { p.dataSetupFolder = v; }},
        {OPTIONS_FILENAME_ARG, [](Parameters& p, const std::string& v) { p.optionsFilename = v; }},
    };

    for (int index = 1; index < argc; ++index)
    {
        // A null entry becomes an empty string. It matches no key and so throws as an invalid
        // parameter.
        const std::string argument = argv[index] == nullptr ? std::string() : argv[index];
        bool matched = false;
        for (const auto& [key, apply] : options)
        {
            if (StartsWith(argument, key))
            {
                // The value is everything after the key's characters. An argument equal to a key
                // gives an empty value, which the numeric entries turn into their fallback.
                apply(parameters, argument.substr(std::char_traits<char>::length(key)));
                matched = true;
                break;
            }
        }
        if (!matched)
        {
            // Parsing stops at the first unknown argument, and the options applied so far are
            // discarded with the record.
            throw InvalidInputParameterException("InputParameters:Parse Invalid Input Parameter " + argument);
        }
    }
    return parameters;
}

bool InputParameters::StartsWith(const std::string& text, const std::string& key)
{
    // Text shorter than the key compares unequal, so this returns false without throwing. An empty
    // key matches every text.
    return text.compare(0, key.size(), key) == 0;
}

int InputParameters::StringToInt(const std::string& text, int fallback)
{
    try
    {
        // std::stoi skips leading whitespace and stops at the first non-digit, so "12abc" gives
        // 12. "abc" throws invalid_argument and too large a number throws out_of_range; both
        // return the fallback.
        return std::stoi(text);
    }
    catch (const std::exception&)
    {
        return fallback;
    }
}

long InputParameters::StringToInt(const std::string& text, long fallback)
{
    try
    {
        // Same rules through std::stol, with the range of long.
        return std::stol(text);
    }
    catch (const std::exception&)
    {
        return fallback;
    }
}

short InputParameters::StringToInt(const std::string& text, short fallback)
{
    try
    {
        // Values outside short's range do not fall back; they wrap modulo 65536, so "40000" gives
        // -25536. Only text with no leading number, or one beyond int, returns the fallback.
        return static_cast<short>(static_cast<unsigned short>(std::stoi(text)));
    }
    catch (const std::exception&)
    {
        return fallback;
    }
}

} // namespace Qor::ZarnUboSwitchMonitoring
