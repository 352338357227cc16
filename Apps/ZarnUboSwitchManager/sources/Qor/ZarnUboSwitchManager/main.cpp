// The switch manager daemon: builds the object graph in a fixed order, runs it
// until SIGTERM (daemon) or until the operator leaves the menu (console), and
// takes it down again in a fixed order, ending with the closing line.

#include <malloc.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "Qor/AppVersionBannerProvider/AppVersionBannerProvider.h"
#include "Qor/DynamicParameters/DynamicParametersWorkerFactory.h"
#include "Qor/LogBanner/LogInputParameters.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/RedirectOutput/RedirectOutputWorkerFactory.h"
#include "Qor/Signal/SignalDetector.h"
#include "Qor/ZarnUboSwitch/ApplicationServices/ApplicationServices.h"
#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"
#include "Qor/ZarnUboSwitchManager/AppVersion.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactoryAdapter.h"
#include "Qor/ZarnUboSwitchManager/Constants.h"
#include "Qor/ZarnUboSwitchManager/DynamicParametersUpdater.h"
#include "Qor/ZarnUboSwitchManager/InputParameters.h"
#include "Qor/ZarnUboSwitchManager/Menu.h"
#include "Qor/ZarnUboSwitchManager/NetworkReboot.h"
#include "Qor/ZarnUboSwitchManager/PrintUsage.h"
#include "Qor/ZarnUboSwitchManager/PrintVersion.h"
#include "Qor/ZarnUboSwitchManager/SwitchModeRetriever.h"
#include "Qor/ZarnUboSwitchManager/SwitchMonitoringPollActivation.h"
#include "Qor/ZarnUboSwitchManager/ZarnUboSwitchManagerException.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchMonitoringServerFactory.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchThreadPoolServerFactory.h"
#include "qor/logging/LogMacros.h"

namespace
{

using namespace Qor::ZarnUboSwitchManager;
using Qor::ZarnUboSwitch::ApplicationServices::Business::ApplicationServices;
using Qor::ZarnUboSwitch::ApplicationServices::Business::Commands::CommandHandler;
using Qor::ZarnUboSwitch::Domain::Interfaces::IAppVersion;
using Qor::ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchClientFactory;
using Qor::ZarnUboSwitchService::Client::ZarnUboSwitchClientFactory;
using Qor::ZarnUboSwitchService::Server::ServerApplicationServices;
using Qor::ZarnUboSwitchService::Server::ZarnUboSwitchMonitoringServerFactory;
using Qor::ZarnUboSwitchService::Server::ZarnUboSwitchThreadPoolServerFactory;
using LoggerPtr = std::shared_ptr<qor::logging::ILogger>;
using Watcher = std::unique_ptr<Qor::DynamicParameters::DynamicParametersWorker>;

// The client factory carries the port in 16 bits and reads them back unsigned.
std::int16_t PortBits(int port)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(port));
}

// Start-up steps 10 to 17 and shutdown steps 1 to 4. The option-file watcher
// goes to the caller, which stops it only after the closing line.
int RunManager(InputParameters::Parameters const& parameters, std::shared_ptr<IAppVersion> const& appVersion,
               Qor::Signal::SignalDetector& signalDetector, Watcher& watcher)
{
    PrintVersion(appVersion).Print();

    std::shared_ptr<IZarnUboSwitchClientFactory> clientFactory(ZarnUboSwitchClientFactory::CreateSimpleClientFactory(
        parameters.remoteIpAddress, PortBits(parameters.remotePortNumber),
        parameters.remoteConnectionTimeoutInMillisecond, parameters.remoteReceiveTimeoutInMillisecond));
    auto commandHandler = std::make_shared<CommandHandler>();
    std::shared_ptr<ApplicationServices> facade =
        ApplicationServices::CreateApplicationServices(appVersion, std::move(clientFactory), std::move(commandHandler));
    // Firmware the backend refuses goes to the appliance's updater program.
    Qor::ZarnUboSwitch::Domain::Manager::ApplianceServices::SetBoardUpdaterFactory(
        std::make_shared<Qor::ZarnUboSwitch::Domain::Manager::BoardUpdaterFactoryAdapter>());
    // A reboot the backend cannot be asked for is done by the appliance's reboot program.
    Qor::ZarnUboSwitch::Domain::Manager::ApplianceServices::SetLocalReboot(
        std::make_shared<Qor::ZarnUboSwitch::Domain::Manager::NetworkReboot>());

    // The bundle is a temporary, so that the reset below is the facade's last reference.
    auto const threadPoolServer = [&](int port)
    {
        return ZarnUboSwitchThreadPoolServerFactory::CreateZarnUboSwitchMultiplexedServer(
            port, parameters.initialThreadPoolSize, parameters.maximumThreadPoolSize,
            ServerApplicationServices::FromFacade(facade));
    };
    auto firstServer = threadPoolServer(parameters.localPortNumber);
    auto secondServer = threadPoolServer(parameters.localSecondPortNumber);
    auto monitoringServer = ZarnUboSwitchMonitoringServerFactory::CreateZarnUboSwitchMultiplexedMonitoringServer(
        parameters.localMonitoringPortNumber, facade, facade, facade, facade, facade);

    watcher = Qor::DynamicParameters::DynamicParametersWorkerFactory::CreateWorkerAndRun(
        std::make_shared<DynamicParametersUpdater>(), parameters.dataSetupFolder, parameters.optionsFilename);

    SwitchMonitoringPollActivation(std::make_shared<SwitchModeRetriever>(facade),
                                   Qor::DynamicParameters::DynamicParametersWorkerFactory::CreateSerializer(
                                       parameters.dataSetupFolder, parameters.switchMonitoringOptionsFilename))
        .Update();

    int exitCode = 0;
    if (parameters.runningMode == RunningMode::Console)
    {
        Menu(appVersion, [] { PrintUsage::Print(); }).Run();
    }
    else
    {
        // The wait set stays blocked through the restore, so a SIGTERM that
        // arrived during start-up is pending here and taken at once.
        signalDetector.RestorePreviousSignals();
        exitCode = signalDetector.WaitForSignal();
    }

    // Every server stops accepting before any of them is joined, and the calls
    // still queued are aborted, so that only the running one is waited for.
    monitoringServer->StopAccepting();
    secondServer->StopAccepting();
    firstServer->StopAccepting();
    facade->AbortQueuedCommands();

    monitoringServer.reset();
    secondServer.reset();
    firstServer.reset();
    facade.reset();
    return exitCode;
}

void Report(LoggerPtr const& logger, std::string const& text)
{
    QOR_LOG_FATAL(logger, text);
    std::cout << text << std::endl;
}

} // namespace

int main(int argc, char const** argv)
{
    // What a burst of large messages took goes back to the system: large blocks
    // are mapped on their own at a fixed threshold (glibc would raise it after
    // each large free and keep them in the heap), and the worker threads share
    // a few heaps instead of one each.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
    using namespace Constants;
    InputParameters const defaults(
        DEFAULT_REDIRECT_OUTPUT_SPLIT_PERIOD, DEFAULT_REDIRECT_OUTPUT_FILE_SIZE, DEFAULT_LOCAL_PORT_NUMBER,
        DEFAULT_LOCAL_SECOND_PORT_NUMBER, DEFAULT_LOCAL_MONITORING_PORT_NUMBER,
        DEFAULT_REMOTE_CONNECTION_TIMEOUT_IN_MILLISECOND, DEFAULT_REMOTE_RECEIVE_TIMEOUT_IN_MILLISECOND, "Warning",
        RunningMode::Daemon, "/data", "SwitchManagerOptions.json", "SwitchMonitoringOptions.json",
        DEFAULT_INITIAL_THREAD_POOL_SIZE, DEFAULT_MAXIMUM_THREAD_POOL_SIZE);
    // Declared before the detector so that they are destroyed after it, in the
    // shutdown order: detector, watcher, logger, redirection, defaults.
    std::unique_ptr<Qor::Worker::IWorker> redirection;
    LoggerPtr logger;
    Watcher watcher;
    // First use of the logger registry: the logging libraries are bound here.
    Qor::Signal::SignalDetector signalDetector;

    int exitCode = 0;
    try
    {
        auto const parameters = defaults.Parse(argc, argv);
        if (parameters.runningMode != RunningMode::Console)
            signalDetector.BlockAllSignalsForBackgroundThread();

        std::shared_ptr<IAppVersion> const appVersion(AppVersion::CreateAppVersion());
        redirection = Qor::RedirectOutput::RedirectOutputWorkerFactory::CreateAndRun(
            parameters.redirectOutput, parameters.redirectOutputSplitPeriod, parameters.redirectOutputFileSize,
            {std::make_shared<Qor::AppVersionBannerProvider::AppVersionBannerProvider>(appVersion->Version())});

        Qor::Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(parameters.logLevel);
        logger = Qor::Logging::Loader::Loggers::GetInstance()->GetLogger("ZarnUBOSwitchManager");
        Qor::LogBanner::LogInputParameters(logger, appVersion->Version(), argc, argv);

        if (parameters.version)
            PrintVersion(appVersion).Print();
        else if (parameters.help)
            PrintUsage::Print();
        else
            exitCode = RunManager(parameters, appVersion, signalDetector, watcher);
    }
    catch (ZarnUboSwitchManagerException const& error)
    {
        Report(logger, error.what());
        exitCode = -1;
    }
    catch (...)
    {
        Report(logger, "Something caught !");
        exitCode = -1;
    }

    std::string const closing = "--- The End With Exit Code: (" + std::to_string(exitCode) + ") ---";
    QOR_LOG_INFO(logger, closing);
    std::cout << closing << std::endl;
    return exitCode;
}
