// The monitoring daemon: options, output redirection and logging, the
// monitoring processor with its collect thread, the option-file watcher, then
// the SNMP agent loop on the main thread until SIGTERM or SIGINT.

#include "Qor/AppVersionBannerProvider/AppVersionBannerProvider.h"
#include "Qor/DynamicParameters/DynamicParametersWorkerFactory.h"
#include "Qor/LogBanner/LogInputParameters.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/RedirectOutput/RedirectOutputWorker.h"
#include "Qor/RedirectOutput/RedirectOutputWorkerFactory.h"
#include "Qor/ZarnUboSwitchMonitoring/AgentLoop.h"
#include "Qor/ZarnUboSwitchMonitoring/AppVersion.h"
#include "Qor/ZarnUboSwitchMonitoring/DynamicParametersUpdater.h"
#include "Qor/ZarnUboSwitchMonitoring/InputParameters.h"
#include "Qor/ZarnUboSwitchMonitoring/MonitoringProcessorFactory.h"
#include "Qor/ZarnUboSwitchMonitoring/PrintUsage.h"
#include "Qor/ZarnUboSwitchMonitoring/PrintVersion.h"
#include "Qor/ZarnUboSwitchMonitoring/ZarnUboSwitchMonitoringException.h"
#include "qor/logging/LogMacros.h"

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

namespace
{

using namespace Qor::ZarnUboSwitchMonitoring;
using LoggerPtr = std::shared_ptr<qor::logging::ILogger>;

void Report(const LoggerPtr& logger, const std::string& text)
{
    QOR_LOG_FATAL(logger, text);
    std::cout << text << std::endl;
}

} // namespace

int main(int argc, const char** argv)
{
    // Before any thread exists, so that every thread inherits the blocked set.
    BlockTerminationSignals();

    const InputParameters defaults(300, 26214400, 9092, 10000, 60000, "Warning", MonitoringProcessorMode::Thrift, 5,
                                   "/data", "SwitchMonitoringOptions.json");
    // Destroyed in reverse: watcher, logger, redirection.
    std::unique_ptr<Qor::Worker::IWorker> redirection;
    LoggerPtr logger;
    std::unique_ptr<Qor::DynamicParameters::DynamicParametersWorker> watcher;

    int exitCode = 0;
    try
    {
        const auto parameters = defaults.Parse(argc, argv);
        // First use of the logger registry: the logging libraries are bound here.
        auto appVersion = AppVersion::CreateAppVersion();
        redirection = Qor::RedirectOutput::RedirectOutputWorkerFactory::CreateAndRun(
            parameters.redirectOutput, parameters.redirectOutputSplitPeriod, parameters.redirectOutputFileSize,
            {std::make_shared<Qor::AppVersionBannerProvider::AppVersionBannerProvider>(appVersion->Version())});
        Qor::Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(parameters.logLevel);
        logger = Qor::Logging::Loader::Loggers::GetInstance()->GetLogger("ZarnUboSwitchMonitoring");
        Qor::LogBanner::LogInputParameters(logger, appVersion->Version(), argc, argv, "ZarnUboSwitchMonitoring");

        if (parameters.version)
        {
            PrintVersion(appVersion).Print();
        }
        else if (parameters.help)
        {
            PrintUsage::Print();
        }
        else
        {
            PrintVersion(appVersion).Print();
            auto processor =
                parameters.monitoringProcessorMode == MonitoringProcessorMode::Fake
                    ? MonitoringProcessorFactory::CreateFakeMonitoringProcessor(parameters.collectMetricsPeriod)
                    : MonitoringProcessorFactory::CreateThriftMonitoringProcessor(
                          parameters.collectMetricsPeriod, parameters.remoteIpAddress, parameters.remotePortNumber,
                          parameters.remoteConnectionTimeoutInMillisecond,
                          parameters.remoteReceiveTimeoutInMillisecond);
            watcher = Qor::DynamicParameters::DynamicParametersWorkerFactory::CreateWorkerAndRun(
                std::make_shared<DynamicParametersUpdater>(processor), parameters.dataSetupFolder,
                parameters.optionsFilename);
            // Each agent line may split the output at once: a whole period's
            // lines would take the file far past its size.
            std::function<void()> afterLine;
            if (auto* splitter = dynamic_cast<Qor::RedirectOutput::RedirectOutputWorker*>(redirection.get()))
            {
                afterLine = [splitter] { splitter->SplitNow(); };
            }
            RunAgentLoop(parameters.redirectOutput, std::move(afterLine));
            // Without a watcher this is the last reference: the processor stops here.
        }
    }
    catch (const ZarnUboSwitchMonitoringException& error)
    {
        Report(logger, error.what());
        exitCode = -1;
    }
    catch (...)
    {
        Report(logger, "Something caught !");
        exitCode = -1;
    }

    const std::string closing = "--- The End With Exit Code: (" + std::to_string(exitCode) + ") ---";
    QOR_LOG_INFO(logger, closing);
    std::cout << closing << std::endl;
    watcher.reset();
    logger.reset();
    redirection.reset();
    return exitCode;
}
