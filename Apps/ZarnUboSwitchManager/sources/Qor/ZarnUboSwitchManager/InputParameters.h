#pragma once

#include <string>

#include "Qor/ZarnUboSwitchManager/Constants.h"
#include "Qor/ZarnUboSwitchManager/RunningMode.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The option defaults and the parser of the key-and-value command line.
class InputParameters
{
public:
    struct Parameters
    {
        std::string loggerConfigurationsPath;
        std::string redirectOutput;
        int redirectOutputSplitPeriod = Constants::DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD;
        long redirectOutputFileSize = Constants::DEFAULT_REDIRECT_OUTPUT_FILE_SIZE;
        // Ports hold 1 to 65535, checked by the parser.
        int localPortNumber = Constants::DEFAULT_LOCAL_PORT_NUMBER;
        int localSecondPortNumber = Constants::DEFAULT_LOCAL_SECOND_PORT_NUMBER;
        int localMonitoringPortNumber = Constants::DEFAULT_LOCAL_MONITORING_PORT_NUMBER;
        std::string remoteIpAddress;
        int remotePortNumber = Constants::DEFAULT_REMOTE_PORT_NUMBER;
        int remoteConnectionTimeoutInMillisecond = Constants::DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND;
        int remoteReceiveTimeoutInMillisecond = Constants::DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND;
        qor::logging::ILogger::Level logLevel = qor::logging::ILogger::Warning;
        bool help = false;
        bool version = false;
        RunningMode runningMode = RunningMode::Daemon;
        std::string dataSetupFolder;
        std::string optionsFilename;
        std::string switchMonitoringOptionsFilename;
        short initialThreadPoolSize = Constants::DEFAULT_INITIAL_THREAD_POOL_SIZE;
        short maximumThreadPoolSize = Constants::DEFAULT_MAXIMUM_THREAD_POOL_SIZE;
    };

    InputParameters(int redirectOutputSplitPeriod, long redirectOutputFileSize, int localPortNumber,
                    int localSecondPortNumber, int localMonitoringPortNumber, int remoteConnectionTimeoutInMillisecond,
                    int remoteReceiveTimeoutInMillisecond, std::string logLevel, RunningMode runningMode,
                    std::string dataSetupFolder, std::string optionsFilename,
                    std::string switchMonitoringOptionsFilename, short initialThreadPoolSize,
                    short maximumThreadPoolSize, int remotePortNumber = Constants::DEFAULT_REMOTE_PORT_NUMBER);

    // Reads argv[1] .. argv[argc-1]. Throws InvalidInputParameterException for
    // an argument that is no option and for a port outside 1 .. 65535.
    Parameters Parse(int argc, char const** argv) const;

    // Decimal conversion in the manner of std::stoi: leading blanks, a sign,
    // digits up to the first non-digit. No digit, or out of range: the fallback.
    static int StringToInt(std::string const& text, int fallback);
    static long StringToInt(std::string const& text, long fallback);
    // Converted as 32 bits, then the low 16 bits kept.
    static short StringToInt(std::string const& text, short fallback);
    // The whole text is a decimal number from 1 to 65535 (no sign, no blank).
    static bool ToPortNumber(std::string const& text, int& port);

    static bool StartsWith(std::string const& text, std::string const& prefix);

private:
    int m_redirectOutputSplitPeriod;
    long m_redirectOutputFileSize;
    int m_localPortNumber;
    int m_localSecondPortNumber;
    int m_localMonitoringPortNumber;
    int m_remoteConnectionTimeoutInMillisecond;
    int m_remoteReceiveTimeoutInMillisecond;
    std::string m_logLevel;
    RunningMode m_runningMode;
    std::string m_dataSetupFolder;
    std::string m_optionsFilename;
    std::string m_switchMonitoringOptionsFilename;
    short m_initialThreadPoolSize;
    short m_maximumThreadPoolSize;
    int m_remotePortNumber;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
