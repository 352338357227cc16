/*
 * Declares the option parser. The constructor fixes the defaults that Parse starts from, and
 * Parameters is the record that Parse fills.
 */
#pragma once

#include "Qor/ZarnUboSwitchMonitoring/Constants.h"
#include "Qor/ZarnUboSwitchMonitoring/MonitoringProcessorMode.h"
#include "qor/logging/ILogger.h"

#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

// The option defaults and the parser of the key-and-value command line.
class InputParameters
{
public:
    // The member initializers are the constant defaults. Parse overwrites the defaulted fields
    // with the constructor's values before applying arguments, so these initializers show only in
    // a Parameters built directly. Path and address fields start empty unless an option sets them.
    struct Parameters
    {
        std::string loggerConfigurationsPath;
        std::string redirectOutput;
        int redirectOutputSplitPeriod = Constants::DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD;
        long redirectOutputFileSize = Constants::DEFAULT_REDIRECT_OUTPUT_FILE_SIZE;
        std::string remoteIpAddress;
        // 1 to 65535; any other value gives the default port.
        int remotePortNumber = Constants::DEFAULT_REMOTE_PORT_NUMBER;
        int remoteConnectionTimeoutInMillisecond = Constants::DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND;
        int remoteReceiveTimeoutInMillisecond = Constants::DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND;
        // Parse replaces this with the constructor's log-level text converted by FromString.
        qor::logging::ILogger::Level logLevel = qor::logging::ILogger::Warning;
        // Set by either help option, or by Parse when no argument follows the program name.
        bool help = false;
        // Set by either version option. Both flags may end up true, and the caller decides which
        // one wins.
        bool version = false;
        MonitoringProcessorMode monitoringProcessorMode = MonitoringProcessorMode::Thrift;
        int collectMetricsPeriod = Constants::DEFAULT_COLLECT_METRICS_PERIOD;
        std::string dataSetupFolder;
        std::string optionsFilename;
    };

    InputParameters(int redirectOutputSplitPeriod, long redirectOutputFileSize, int remotePortNumber,
                    int remoteConnectionTimeoutInMillisecond, int remoteReceiveTimeoutInMillisecond,
                    std::string logLevel, MonitoringProcessorMode monitoringProcessorMode, int collectMetricsPeriod,
                    std::string dataSetupFolder, std::string optionsFilename);

    // Throws InvalidInputParameterException for an argument that is no option.
    Parameters Parse(int argc, const char** argv) const;

    // True when text begins with key; an empty key matches any text.
    static bool StartsWith(const std::string& text, const std::string& key);
    // Decimal conversion in the manner of std::stoi; no digit or out of range: the fallback.
    static int StringToInt(const std::string& text, int fallback);
    // Same fallback rules as the int overload, through std::stol.
    static long StringToInt(const std::string& text, long fallback);
    // Values beyond short's range wrap instead of returning the fallback.
    static short StringToInt(const std::string& text, short fallback);

private:
    int m_redirectOutputSplitPeriod;
    long m_redirectOutputFileSize;
    int m_remotePortNumber;
    int m_remoteConnectionTimeoutInMillisecond;
    int m_remoteReceiveTimeoutInMillisecond;
    // Kept as text and converted on each Parse.
    std::string m_logLevel;
    MonitoringProcessorMode m_monitoringProcessorMode;
    int m_collectMetricsPeriod;
    std::string m_dataSetupFolder;
    std::string m_optionsFilename;
};

} // namespace Qor::ZarnUboSwitchMonitoring
