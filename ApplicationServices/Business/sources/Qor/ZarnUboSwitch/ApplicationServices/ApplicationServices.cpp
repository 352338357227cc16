/*
 * Implements the application-service facade: most operations write a call trace of their inputs,
 * then run one business command and return a field of its reply, tracing that result for most
 * queries. Run wraps Execute in Guarded. Execute builds the command through MakeCommand from the
 * shared command processor plus either the client factory or the task manager, registers it with
 * the command handler, executes it and turns any status other than succeeded into a logged
 * DomainException. The Management operations take no header and are built from the switch
 * operations, which they call with a default-constructed Dto::Header. The destructor stops the
 * concrete command processor before the members are released.
 */
#include "Qor/ZarnUboSwitch/ApplicationServices/ApplicationServices.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include "Qor/ZarnUboSwitch/ApplicationServices/BusinessCommands.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManagerFactory.h"
#include "qor/logging/LogMacros.h"

#include <type_traits>
#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business
{

namespace Dto = Domain::Dto;
using Domain::Common::Guid;
using Domain::Exception::DomainException;

namespace
{

// Writes the result trace of a query and hands its value on.
template <typename Value>
Value Traced(const char* operation, Value value)
{
    // TraceText::Of renders the value for the result trace before it is handed back, so the caller
    // receives exactly what was traced; being a by-value parameter, the value is moved rather than
    // copied on return when its type is movable.
    CallTrace::Result(operation, TraceText::Of(value));
    return value;
}

} // namespace

// ---------------------------------------------------------------- the call pattern

template <typename Body>
auto ApplicationServices::Guarded(const LoggerPtr& logger, Body&& body)
{
    // The return type follows body(), so the same wrapper serves void operations and queries. Only
    // a DomainException is caught: it is logged with its message escaped to one line and rethrown
    // by a bare throw, so the caller sees the original object. Any other exception passes through
    // unlogged. A DomainException that Execute raises after a failed status has already been
    // logged there, so its text is written a second time here.
    try
    {
        return body();
    }
    catch (const DomainException& exception)
    {
        QOR_LOG_ERROR(logger, "Error: " << Domain::Dto::TextForm::EscapeLine(exception.what()));
        throw;
    }
}

// Picks the command's constructor at compile time. It tries the (processor, client factory) form
// first, then (processor, task manager), and otherwise the processor alone. A command
// constructible both ways therefore gets the client factory, and a command not constructible from
// the processor alone fails to compile in the last branch.
template <typename BusinessCommand>
std::shared_ptr<BusinessCommand> ApplicationServices::MakeCommand() const
{
    if constexpr (std::is_constructible_v<BusinessCommand, CommandProcessorPtr, ClientFactoryPtr>)
    {
        // Each call makes a new command object that shares the facade's processor and factory; no
        // command object is reused between calls.
        return std::make_shared<BusinessCommand>(m_commandProcessor, m_clientFactory);
    }
    else if constexpr (std::is_constructible_v<BusinessCommand, CommandProcessorPtr, TaskManagerPtr>)
    {
        return std::make_shared<BusinessCommand>(m_commandProcessor, m_taskManager);
    }
    else
    {
        return std::make_shared<BusinessCommand>(m_commandProcessor);
    }
}

template <typename BusinessCommand, typename... Arguments>
auto ApplicationServices::Execute(const LoggerPtr& logger, const Arguments&... arguments) const
{
    // One operation is always these steps in this order: build the command, register it, execute
    // it with the caller's arguments, then check the status.
    std::shared_ptr<BusinessCommand> command = MakeCommand<BusinessCommand>();
    // Registration happens before Execute, so the handler already holds the command while it is
    // running.
    m_commandHandler->AddCommand(command);
    auto result = command->Execute(arguments...);
    // Any status other than ResultSucceeded counts as a failure, not only an explicit error
    // status.
    if (result.CurrentStatus() != Commands::CommandResult::ResultSucceeded)
    {
        // The AggregateError text is used twice: escaped to a single line for the error log, and
        // unescaped as the DomainException message.
        const std::string text = result.AggregateError();
        QOR_LOG_ERROR(logger, "Error: " << Domain::Dto::TextForm::EscapeLine(text));
        throw DomainException(text);
    }
    // The whole result is returned so callers can pick the typed Reply field they need, for
    // example Reply.Files for ListConfigFile or Reply.Task for GetTask.
    return result;
}

// Run is the usual entry point for an operation: Execute inside Guarded, with both using the same
// logger.
template <typename BusinessCommand, typename... Arguments>
auto ApplicationServices::Run(const Arguments&... arguments) const
{
    // A copy: the logger is used after the command has run.
    const LoggerPtr logger = m_logger;
    // The lambda captures the arguments by reference; Guarded calls it before it returns, so those
    // references stay valid for the whole call.
    return Guarded(logger, [&] { return Execute<BusinessCommand>(logger, arguments...); });
}

// Writes the info line "ApplicationServices::<operation> Called" and starts a trace titled by the
// operation. Callers chain Header and Line on it and finish with Write.
CallTrace ApplicationServices::Called(const char* operation) const
{
    QOR_LOG_INFO(m_logger, "ApplicationServices::" << operation << " Called");
    return CallTrace(operation);
}

// Writes the same log line, but titles the trace with the given prefix and title instead. For
// example, ConfigureEth logs as ConfigureEth yet is traced under "ApplicationServices -> " and
// "Configure", and several Management forms use "Management -> " with a switch operation name.
CallTrace ApplicationServices::Called(const char* operation, const char* titlePrefix, const char* title) const
{
    QOR_LOG_INFO(m_logger, "ApplicationServices::" << operation << " Called");
    return CallTrace(titlePrefix, title);
}

// ---------------------------------------------------------------- life cycle

std::unique_ptr<ApplicationServices> ApplicationServices::CreateApplicationServices(AppVersionPtr appVersion,
                                                                                    ClientFactoryPtr clientFactory,
                                                                                    CommandHandlerPtr commandHandler)
{
    // The processor is always the concrete Domain::Manager::CommandProcessor. That is what lets
    // the casts in the destructor and in AbortQueuedCommands succeed and reach StopAndJoin and
    // AbortQueued.
    CommandProcessorPtr commandProcessor = std::make_shared<Domain::Manager::CommandProcessor>();
    // Each facade built here gets its own new task manager; commands built with the task-manager
    // constructor form receive it.
    TaskManagerPtr taskManager = Domain::TaskManager::TaskManagerFactory::CreateTaskManager();
    // The client factory and command handler come from the caller. The application version is read
    // only by ProjectName, Version and DateTime.
    return std::make_unique<ApplicationServices>(std::move(appVersion), std::move(commandProcessor),
                                                 std::move(clientFactory), std::move(commandHandler),
                                                 std::move(taskManager));
}

// Fetches the logger named "ApplicationServices" from the Loggers singleton and delegates to the
// full constructor.
ApplicationServices::ApplicationServices(AppVersionPtr appVersion, CommandProcessorPtr commandProcessor,
                                         ClientFactoryPtr clientFactory, CommandHandlerPtr commandHandler,
                                         TaskManagerPtr taskManager)
    : ApplicationServices(std::move(appVersion), std::move(commandProcessor), std::move(clientFactory),
                          std::move(commandHandler), std::move(taskManager),
                          Logging::Loader::Loggers::GetInstance()->GetLogger("ApplicationServices"))
{
}

// Stores every dependency as given, with no null check. The command handler is dereferenced by
// every command run and the version object by ProjectName, Version and DateTime, so both must be
// non-null before those are called.
ApplicationServices::ApplicationServices(AppVersionPtr appVersion, CommandProcessorPtr commandProcessor,
                                         ClientFactoryPtr clientFactory, CommandHandlerPtr commandHandler,
                                         TaskManagerPtr taskManager, LoggerPtr logger)
    : m_appVersion(std::move(appVersion)),
      m_commandProcessor(std::move(commandProcessor)),
      m_clientFactory(std::move(clientFactory)),
      m_commandHandler(std::move(commandHandler)),
      m_taskManager(std::move(taskManager)),
      m_logger(std::move(logger))
{
}

ApplicationServices::~ApplicationServices()
{
    // The processor is reached through ICommandProcessor, which has no stop:
    // the concrete processor is stopped and joined here, so that the running
    // domain command completes while its business command is still registered
    // and the queued ones are dropped. The members then go in reverse order:
    // logger, task manager, command handler, client factory, processor, version.
    if (auto processor = std::dynamic_pointer_cast<Domain::Manager::CommandProcessor>(m_commandProcessor))
    {
        // Only a processor of the concrete type is stopped; any other ICommandProcessor
        // implementation passed to the constructor gets no stop call here.
        processor->StopAndJoin();
    }
}

void ApplicationServices::AbortQueuedCommands()
{
    // Forwards to AbortQueued on the concrete processor; with any other processor type the call
    // does nothing.
    if (auto processor = std::dynamic_pointer_cast<Domain::Manager::CommandProcessor>(m_commandProcessor))
    {
        processor->AbortQueued();
    }
}

std::string ApplicationServices::ProjectName() const
{
    // ProjectName, Version and DateTime read the build data straight from the version object, with
    // no trace and no command. The Management GetVersion appends them to its reply.
    return m_appVersion->ProjectName();
}

std::string ApplicationServices::Version() const
{
    return m_appVersion->Version();
}

std::string ApplicationServices::DateTime() const
{
    return m_appVersion->DateTime();
}

// ---------------------------------------------------------------- Config

std::vector<Dto::ConfigFile> ApplicationServices::ListConfigFile(const Dto::Header& header, const Dto::ConfigType& type)
{
    // The pattern of every configuration call: the trace records the header and the inputs, Run
    // executes the matching command, and a query passes its reply field through Traced so the
    // result is logged as well.
    Called("ListConfigFile").Header(header).Line("Config Type: ", type).Write();
    return Traced("ListConfigFile", Run<Commands::ListConfigFileCommand>(header, type).Reply.Files);
}

void ApplicationServices::ResetConfig(const Dto::Header& header)
{
    // The one operation whose trace has no header line.
    Called("ResetConfig").Write();
    // The header still reaches the command even though the trace leaves it out.
    Run<Commands::ResetConfigCommand>(header);
}

void ApplicationServices::LoadConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Called("LoadConfig").Header(header).Line("Config File: ", file).Write();
    // A command with no reply field returns nothing, so no result trace is written; a failure
    // surfaces only as a DomainException.
    Run<Commands::LoadConfigCommand>(header, file);
}

void ApplicationServices::LoadFactoryDefault(const Dto::Header& header)
{
    Called("LoadFactoryDefault").Header(header).Write();
    // Takes no input beyond the header. Like every other operation, it only reports failure
    // through the thrown exception.
    Run<Commands::LoadFactoryDefaultCommand>(header);
}

void ApplicationServices::SaveRunningConfig2StartUpConfig(const Dto::Header& header)
{
    Called("SaveRunningConfig2StartUpConfig").Header(header).Write();
    Run<Commands::SaveRunningConfig2StartUpConfigCommand>(header);
}

void ApplicationServices::BackupRunningConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Called("BackupRunningConfig").Header(header).Line("Config File: ", file).Write();
    Run<Commands::BackupRunningConfigCommand>(header, file);
}

void ApplicationServices::SetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Called("SetConfigComment").Header(header).Line("Config File: ", file).Write();
    Run<Commands::SetConfigCommentCommand>(header, file);
}

std::string ApplicationServices::GetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Called("GetConfigComment").Header(header).Line("Config File: ", file).Write();
    // Only the comment string of the reply is returned and traced; the rest of the result is
    // dropped.
    return Traced("GetConfigComment", Run<Commands::GetConfigCommentCommand>(header, file).Reply.Comment);
}

Dto::ConfigFile ApplicationServices::GetCurrentConfig(const Dto::Header& header)
{
    Called("GetCurrentConfig").Header(header).Write();
    // Needs no file argument: the reply carries the current configuration as a ConfigFile.
    return Traced("GetCurrentConfig", Run<Commands::GetCurrentConfigCommand>(header).Reply.File);
}

void ApplicationServices::CopyConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                                     const Dto::ConfigFile& destination)
{
    // The source is traced before the destination, in the same order in which both are passed to
    // the command.
    Called("CopyConfig")
        .Header(header)
        .Line("Source Config File: ", source)
        .Line("Destination Config File: ", destination)
        .Write();
    Run<Commands::CopyConfigCommand>(header, source, destination);
}

void ApplicationServices::DeleteConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Called("DeleteConfig").Header(header).Line("Config File: ", file).Write();
    Run<Commands::DeleteConfigCommand>(header, file);
}

void ApplicationServices::RenameConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                                       const Dto::ConfigFile& destination)
{
    // Takes its arguments in the same order as CopyConfig: source first, then destination.
    Called("RenameConfig")
        .Header(header)
        .Line("Source Config File: ", source)
        .Line("Destination Config File: ", destination)
        .Write();
    Run<Commands::RenameConfigCommand>(header, source, destination);
}

// ---------------------------------------------------------------- Ethernet

void ApplicationServices::ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                                       const std::vector<std::string>& ethList)
{
    // Traced under the name "Configure".
    Called("ConfigureEth", "ApplicationServices -> ", "Configure")
        .Header(header)
        .Line("Ethernet Config: ", config)
        .Line("Ethernet List: ", ethList)
        .Write();
    // The ethernet list goes to the command as given; an empty list is passed on unchanged, and
    // its meaning is left to the command.
    Run<Commands::ConfigureEthCommand>(header, config, ethList);
}

std::vector<Dto::EthInfo> ApplicationServices::GetEthInfo(const Dto::Header& header,
                                                          const std::vector<std::string>& ethList)
{
    Called("GetEthInfo").Header(header).Line("Ethernet List: ", ethList).Write();
    // No result trace for this query.
    return Run<Commands::GetEthInfoCommand>(header, ethList).Reply.EthInfos;
}

std::vector<Dto::HwDesc> ApplicationServices::GetHardwareDesc(const Dto::Header& header)
{
    Called("GetHardwareDesc").Header(header).Write();
    // The whole hardware description list from the reply is traced and returned.
    return Traced("GetHardwareDesc", Run<Commands::GetHardwareDescCommand>(header).Reply.HwDescs);
}

// ---------------------------------------------------------------- GeneralPurpose

std::string ApplicationServices::GetVersion(const Dto::Header& header, Dto::ModuleVersion module)
{
    Called("GetVersion").Header(header).Line("ModuleVersion: ", module).Write();
    // This is the switch form, which takes a header; the header-less Management GetVersion calls
    // back into it.
    return Traced("GetVersion", Run<Commands::GetVersionCommand>(header, module).Reply.Version);
}

std::string ApplicationServices::GetUniqueId(const Dto::Header& header)
{
    Called("GetUniqueId").Header(header).Write();
    return Traced("GetUniqueId", Run<Commands::GetUniqueIdCommand>(header).Reply.UniqueId);
}

void ApplicationServices::BoardUpdater(const Dto::Header& header, const std::string& updateFilePath)
{
    Called("BoardUpdater").Header(header).Line("Update File Path: ", updateFilePath).Write();
    // Only the update file path is passed on. Rebooting is a separate command, which
    // InstallFirmware chains when the change mode is Immediate.
    Run<Commands::BoardUpdaterCommand>(header, updateFilePath);
}

void ApplicationServices::Reboot(const Dto::Header& header)
{
    Called("Reboot").Header(header).Write();
    // This is also reached from InstallFirmware, SetIpAddress and RebootFromManagement, each time
    // with a default-constructed header.
    Run<Commands::RebootCommand>(header);
}

void ApplicationServices::DumpCurrentConfigToLog(const Dto::Header& header)
{
    Called("DumpCurrentConfigToLog").Header(header).Write();
    Run<Commands::DumpCurrentConfigToLogCommand>(header);
}

std::string ApplicationServices::DumpCurrentConfig(const Dto::Header& header)
{
    Called("DumpCurrentConfig").Header(header).Write();
    // Unlike DumpCurrentConfigToLog, this returns the dump as a string and traces it.
    return Traced("DumpCurrentConfig", Run<Commands::DumpCurrentConfigCommand>(header).Reply.CurrentConfig);
}

std::int64_t ApplicationServices::GetUserFlags(const Dto::Header& header)
{
    Called("GetUserFlags").Header(header).Write();
    // The flags travel as a signed 64-bit value in both directions; SetUserFlags traces and passes
    // on the number unchanged.
    return Traced("GetUserFlags", Run<Commands::GetUserFlagsCommand>(header).Reply.Flags);
}

void ApplicationServices::SetUserFlags(const Dto::Header& header, std::int64_t flags)
{
    Called("SetUserFlags").Header(header).Line("Flags: ", flags).Write();
    Run<Commands::SetUserFlagsCommand>(header, flags);
}

// ---------------------------------------------------------------- HwMonitoring

std::vector<std::int32_t> ApplicationServices::CageTemperatures(const Dto::Header& header)
{
    Called("CageTemperatures").Header(header).Write();
    // Returns the temperature list from the reply as is; an empty reply list yields an empty
    // vector.
    return Traced("CageTemperatures", Run<Commands::CageTemperaturesCommand>(header).Reply.Temperatures);
}

std::vector<std::int32_t> ApplicationServices::FanSpeed(const Dto::Header& header)
{
    Called("FanSpeed").Header(header).Write();
    return Traced("FanSpeed", Run<Commands::FanSpeedCommand>(header).Reply.Speeds);
}

Dto::Voltages ApplicationServices::PSUVoltage(const Dto::Header& header)
{
    Called("PSUVoltage").Header(header).Write();
    return Traced("PSUVoltage", Run<Commands::PSUVoltageCommand>(header).Reply.PsuVoltages);
}

std::string ApplicationServices::PicVersion(const Dto::Header& header)
{
    Called("PicVersion").Header(header).Write();
    return Traced("PicVersion", Run<Commands::PicVersionCommand>(header).Reply.Version);
}

Dto::HwInfo ApplicationServices::BoardInfo(const Dto::Header& header)
{
    Called("BoardInfo").Header(header).Write();
    return Traced("BoardInfo", Run<Commands::BoardInfoCommand>(header).Reply.Board);
}

Dto::SystemTemperatures ApplicationServices::SystemTemperatures(const Dto::Header& header)
{
    Called("SystemTemperatures").Header(header).Write();
    return Traced("SystemTemperatures", Run<Commands::SystemTemperaturesCommand>(header).Reply.Temperatures);
}

std::vector<Dto::CageInfo> ApplicationServices::CageStatus(const Dto::Header& header)
{
    Called("CageStatus").Header(header).Write();
    return Traced("CageStatus", Run<Commands::CageStatusCommand>(header).Reply.Cages);
}

// ---------------------------------------------------------------- Interfaces

std::vector<std::string> ApplicationServices::GetIfList(const Dto::Header& header)
{
    Called("GetIfList").Header(header).Write();
    return Traced("GetIfList", Run<Commands::GetIfListCommand>(header).Reply.IfList);
}

std::map<std::string, Dto::IfInfo> ApplicationServices::GetIfInfo(const Dto::Header& header,
                                                                  const std::vector<std::string>& ifList)
{
    // This query and the two that follow return maps keyed by name, and none of them writes a
    // result trace.
    Called("GetIfInfo").Header(header).Line("Interface List: ", ifList).Write();
    // No result trace for this query.
    return Run<Commands::GetIfInfoCommand>(header, ifList).Reply.IfInfos;
}

std::map<std::string, std::vector<Dto::EthCnt>> ApplicationServices::GetEthCnt(const Dto::Header& header,
                                                                               const std::vector<std::string>& ifList)
{
    Called("GetEthCnt").Header(header).Line("Interface List: ", ifList).Write();
    // No result trace for this query.
    return Run<Commands::GetEthCntCommand>(header, ifList).Reply.EthCnts;
}

std::map<std::string, std::vector<Dto::EthStat>>
ApplicationServices::GetEthStats(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    Called("GetEthStats").Header(header).Line("Interface List: ", ifList).Write();
    // No result trace for this query.
    return Run<Commands::GetEthStatsCommand>(header, ifList).Reply.EthStats;
}

std::string ApplicationServices::GetMainMacAddr(const Dto::Header& header)
{
    Called("GetMainMacAddr").Header(header).Write();
    return Traced("GetMainMacAddr", Run<Commands::GetMainMacAddrCommand>(header).Reply.MainMacAddr);
}

std::map<std::string, std::string> ApplicationServices::GetMacAddr(const Dto::Header& header,
                                                                   const std::vector<std::string>& ifList)
{
    Called("GetMacAddr").Header(header).Line("Interface List: ", ifList).Write();
    // Unlike the other interface-list queries just above, this one traces its result map.
    return Traced("GetMacAddr", Run<Commands::GetMacAddrCommand>(header, ifList).Reply.MacAddrs);
}

void ApplicationServices::SetIfDescription(const Dto::Header& header, const std::string& ifName,
                                           const std::string& description)
{
    Called("SetIfDescription")
        .Header(header)
        .Line("Interface Name: ", ifName)
        .Line("Description: ", description)
        .Write();
    Run<Commands::SetIfDescriptionCommand>(header, ifName, description);
}

void ApplicationServices::SetIfStatus(const Dto::Header& header, const std::vector<std::string>& ifList,
                                      const Dto::IfStatus& status)
{
    Called("SetIfStatus").Header(header).Line("Interface List: ", ifList).Line("Interface Status: ", status).Write();
    Run<Commands::SetIfStatusCommand>(header, ifList, status);
}

void ApplicationServices::SetVID(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid)
{
    // The VLAN id is a signed 16-bit value, and no range check happens here before it reaches the
    // command.
    Called("SetVID").Header(header).Line("Interface List: ", ifList).Line("Vlan Id: ", vid).Write();
    Run<Commands::SetVIDCommand>(header, ifList, vid);
}

void ApplicationServices::SetIpConfig(const Dto::Header& header, const std::string& ifName,
                                      const Dto::IfIpConfig& ipConfig)
{
    Called("SetIpConfig")
        .Header(header)
        .Line("Interface Name: ", ifName)
        .Line("Interface Ip Configuration: ", ipConfig)
        .Write();
    Run<Commands::SetIpConfigCommand>(header, ifName, ipConfig);
}

void ApplicationServices::AddToVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid)
{
    Called("AddToVlan").Header(header).Line("Interface List: ", ifList).Line("Vlan Id: ", vid).Write();
    // Takes the same arguments as SetVID and RemoveFromVlan: a list of interfaces and one VLAN id.
    Run<Commands::AddToVlanCommand>(header, ifList, vid);
}

void ApplicationServices::RemoveFromVlan(const Dto::Header& header, const std::vector<std::string>& ifList,
                                         std::int16_t vid)
{
    Called("RemoveFromVlan").Header(header).Line("Interface List: ", ifList).Line("Vlan Id: ", vid).Write();
    Run<Commands::RemoveFromVlanCommand>(header, ifList, vid);
}

void ApplicationServices::DeleteIfs(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    Called("DeleteIfs").Header(header).Line("Interface List: ", ifList).Write();
    Run<Commands::DeleteIfsCommand>(header, ifList);
}

void ApplicationServices::DeleteAllIfs(const Dto::Header& header)
{
    Called("DeleteAllIfs").Header(header).Write();
    Run<Commands::DeleteAllIfsCommand>(header);
}

// ---------------------------------------------------------------- LinkAggregation and LLDP

void ApplicationServices::ConfigureLag(const Dto::Header& header, const std::string& lagName,
                                       const std::vector<std::string>& ethList)
{
    Called("ConfigureLag").Header(header).Line("Lag Name: ", lagName).Line("Ethernet List: ", ethList).Write();
    // The LAG name and its ethernet list go to the command unchanged.
    Run<Commands::ConfigureLagCommand>(header, lagName, ethList);
}

void ApplicationServices::SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config)
{
    Called("SetLldpConfig").Header(header).Line("lldp Config: ", config).Write();
    Run<Commands::SetLldpConfigCommand>(header, config);
}

Dto::LldpConfig ApplicationServices::GetLldpConfig(const Dto::Header& header)
{
    Called("GetLldpConfig").Header(header).Write();
    return Traced("GetLldpConfig", Run<Commands::GetLldpConfigCommand>(header).Reply.Config);
}

std::vector<Dto::LldpInfo> ApplicationServices::GetLldpInfo(const Dto::Header& header)
{
    Called("GetLldpInfo").Header(header).Write();
    return Traced("GetLldpInfo", Run<Commands::GetLldpInfoCommand>(header).Reply.LldpInfos);
}

// ---------------------------------------------------------------- McRoute

void ApplicationServices::AddRoute(const Dto::Header& header, const Dto::McRoute& route, const std::string& userId,
                                   bool persistent, std::int16_t ttl)
{
    Called("AddRoute")
        .Header(header)
        .Line("Route: ", route)
        .Line("User Id: ", userId)
        .Line("Persistent: ", persistent)
        .Line("TTL: ", ttl)
        .Write();
    // All five arguments go to the command unchanged; the persistent flag and the ttl are traced
    // as given, and the ttl is not checked here.
    Run<Commands::AddRouteCommand>(header, route, userId, persistent, ttl);
}

void ApplicationServices::KeepAlive(const Dto::Header& header, const std::vector<std::string>& userIdList)
{
    Called("KeepAlive").Header(header).Line("User Id List: ", userIdList).Write();
    // The user id list is passed on as given; duplicates or an empty list are left to the command.
    Run<Commands::KeepAliveCommand>(header, userIdList);
}

void ApplicationServices::SetRouteDescription(const Dto::Header& header, const Dto::McRouteKey& key,
                                              const std::string& description)
{
    Called("SetRouteDescription").Header(header).Line("Route Key: ", key).Line("Description: ", description).Write();
    Run<Commands::SetRouteDescriptionCommand>(header, key, description);
}

void ApplicationServices::DeleteByRoute(const Dto::Header& header, const std::vector<Dto::McRoute>& routes,
                                        const std::string& userId)
{
    Called("DeleteByRoute").Header(header).Line("Route List: ", routes).Line("User Id: ", userId).Write();
    // Deletes by the given route list and user id together; both are traced before the command
    // runs.
    Run<Commands::DeleteByRouteCommand>(header, routes, userId);
}

void ApplicationServices::DeleteByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList)
{
    Called("DeleteByUserId").Header(header).Line("User Id List: ", userIdList).Write();
    Run<Commands::DeleteByUserIdCommand>(header, userIdList);
}

void ApplicationServices::DeleteAllRoutes(const Dto::Header& header)
{
    Called("DeleteAllRoutes").Header(header).Write();
    // Takes only the header: no route list or user id limits the deletion at this level.
    Run<Commands::DeleteAllRoutesCommand>(header);
}

std::vector<Dto::McRoute> ApplicationServices::GetAllRoutes(const Dto::Header& header)
{
    Called("GetAllRoutes").Header(header).Write();
    return Traced("GetAllRoutes", Run<Commands::GetAllRoutesCommand>(header).Reply.Routes);
}

// ---------------------------------------------------------------- Mirroring

void ApplicationServices::AddMirroringSession(const Dto::Header& header, const Dto::MirroringSession& session)
{
    Called("AddMirroringSession").Header(header).Line("Mirroring Session: ", session).Write();
    // The whole session object is traced and passed on.
    Run<Commands::AddMirroringSessionCommand>(header, session);
}

void ApplicationServices::DeleteMirroringSession(const Dto::Header& header, const std::string& name)
{
    Called("DeleteMirroringSession").Header(header).Line("Mirroring Session Name: ", name).Write();
    // Identifies the session by name only.
    Run<Commands::DeleteMirroringSessionCommand>(header, name);
}

void ApplicationServices::DeleteAllMirroringSessions(const Dto::Header& header)
{
    Called("DeleteAllMirroringSessions").Header(header).Write();
    Run<Commands::DeleteAllMirroringSessionsCommand>(header);
}

std::vector<Dto::MirroringSession> ApplicationServices::GetAllMirroringSessions(const Dto::Header& header)
{
    Called("GetAllMirroringSessions").Header(header).Write();
    return Traced("GetAllMirroringSessions", Run<Commands::GetAllMirroringSessionsCommand>(header).Reply.Sessions);
}

// ---------------------------------------------------------------- Natting

void ApplicationServices::AddNatting(const Dto::Header& header, const Dto::Nat& nat)
{
    Called("AddNatting").Header(header).Line("Nat: ", nat).Write();
    // The Nat object is traced as one line and passed on unchanged.
    Run<Commands::AddNattingCommand>(header, nat);
}

void ApplicationServices::DeleteNatting(const Dto::Header& header, const std::string& natName)
{
    Called("DeleteNatting").Header(header).Line("Name: ", natName).Write();
    Run<Commands::DeleteNattingCommand>(header, natName);
}

void ApplicationServices::AddFlow(const Dto::Header& header, const Dto::NatFlow& flow, const std::string& userId,
                                  bool persistent, std::int16_t ttl)
{
    Called("AddFlow")
        .Header(header)
        .Line("NatFlow: ", flow)
        .Line("UserId: ", userId)
        .Line("Persistent: ", persistent)
        .Line("TTL: ", ttl)
        .Write();
    // Has the same argument shape as AddRoute: flow, user id, persistent flag and ttl, all passed
    // on unchanged.
    Run<Commands::AddFlowCommand>(header, flow, userId, persistent, ttl);
}

void ApplicationServices::DeleteNattingByFlow(const Dto::Header& header, const std::vector<Dto::NatFlow>& flows,
                                              const std::string& userId)
{
    Called("DeleteNattingByFlow").Header(header).Line("NatFlows: ", flows).Line("UserId: ", userId).Write();
    // The flow list and the user id are traced on separate lines and passed on together.
    Run<Commands::DeleteNattingByFlowCommand>(header, flows, userId);
}

void ApplicationServices::DeleteNattingByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList)
{
    Called("DeleteNattingByUserId").Header(header).Line("UserIdList: ", userIdList).Write();
    Run<Commands::DeleteNattingByUserIdCommand>(header, userIdList);
}

void ApplicationServices::DeleteAllFlows(const Dto::Header& header)
{
    Called("DeleteAllFlows").Header(header).Write();
    Run<Commands::DeleteAllFlowsCommand>(header);
}

void ApplicationServices::DeleteAllNatting(const Dto::Header& header)
{
    Called("DeleteAllNatting").Header(header).Write();
    // The two bulk deletions, DeleteAllFlows and DeleteAllNatting, run different commands; neither
    // takes arguments beyond the header.
    Run<Commands::DeleteAllNattingCommand>(header);
}

void ApplicationServices::KeepNattingAlive(const Dto::Header& header, const std::vector<std::string>& userIdList)
{
    Called("KeepNattingAlive").Header(header).Line("UserIdList: ", userIdList).Write();
    Run<Commands::KeepNattingAliveCommand>(header, userIdList);
}

Dto::NattingInfo ApplicationServices::GetNattingInfos(const Dto::Header& header)
{
    Called("GetNattingInfos").Header(header).Write();
    // Returns a single NattingInfo value, not a list.
    return Traced("GetNattingInfos", Run<Commands::GetNattingInfosCommand>(header).Reply.Infos);
}

// ---------------------------------------------------------------- ProtectionSwitching

void ApplicationServices::ConfigurePrs(const Dto::Header& header, const std::string& prsName,
                                       const std::string& primaryIf, const std::string& secondaryIf)
{
    Called("ConfigurePrs")
        .Header(header)
        .Line("Prs Name: ", prsName)
        .Line("Primary Interface: ", primaryIf)
        .Line("Secondary Interface: ", secondaryIf)
        .Write();
    // The primary and secondary interface names are passed in that order; swapping them at the
    // call site changes which is primary.
    Run<Commands::ConfigurePrsCommand>(header, prsName, primaryIf, secondaryIf);
}

void ApplicationServices::SetPrsParam(const Dto::Header& header, const std::vector<std::string>& prsList,
                                      const Dto::PrsParam& param)
{
    Called("SetPrsParam").Header(header).Line("Prs List: ", prsList).Line("Prs Param: ", param).Write();
    // One parameter set is applied to every name in the list.
    Run<Commands::SetPrsParamCommand>(header, prsList, param);
}

std::map<std::string, Dto::PrsParam> ApplicationServices::GetPrsParam(const Dto::Header& header,
                                                                      const std::vector<std::string>& prsList)
{
    Called("GetPrsParam").Header(header).Line("Prs List: ", prsList).Write();
    // Returns a map from PRS name to its parameters, and traces it.
    return Traced("GetPrsParam", Run<Commands::GetPrsParamCommand>(header, prsList).Reply.PrsParams);
}

std::map<std::string, Dto::PrsState> ApplicationServices::GetPrsStatus(const Dto::Header& header,
                                                                       const std::vector<std::string>& prsList)
{
    Called("GetPrsStatus").Header(header).Line("Prs List: ", prsList).Write();
    return Traced("GetPrsStatus", Run<Commands::GetPrsStatusCommand>(header, prsList).Reply.PrsStates);
}

void ApplicationServices::ForcePrsPath(const Dto::Header& header, const std::vector<std::string>& prsList,
                                       const Dto::PrsPath& path)
{
    Called("ForcePrsPath").Header(header).Line("Prs List: ", prsList).Line("Prs Path: ", path).Write();
    // One path is forced on every listed PRS.
    Run<Commands::ForcePrsPathCommand>(header, prsList, path);
}

void ApplicationServices::ResetPrs(const Dto::Header& header, const std::vector<std::string>& prsList)
{
    Called("ResetPrs").Header(header).Line("Prs List: ", prsList).Write();
    Run<Commands::ResetPrsCommand>(header, prsList);
}

// ---------------------------------------------------------------- PTP

void ApplicationServices::SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config)
{
    Called("SetPTPConfig").Header(header).Line("PTP Config: ", config).Write();
    Run<Commands::SetPTPConfigCommand>(header, config);
}

void ApplicationServices::AddInterfaces(const Dto::Header& header, std::int8_t domain,
                                        const std::vector<std::string>& ifList)
{
    // The domain is an 8-bit signed value, traced and passed on unchecked, as in RemoveInterfaces
    // and DelPTPConfig.
    Called("AddInterfaces").Header(header).Line("Domain: ", domain).Line("Interface List: ", ifList).Write();
    Run<Commands::AddInterfacesCommand>(header, domain, ifList);
}

void ApplicationServices::RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                                           const std::vector<std::string>& ifList)
{
    Called("RemoveInterfaces").Header(header).Line("Domain: ", domain).Line("Interface List: ", ifList).Write();
    Run<Commands::RemoveInterfacesCommand>(header, domain, ifList);
}

void ApplicationServices::DelPTPConfig(const Dto::Header& header, std::int8_t domain)
{
    Called("DelPTPConfig").Header(header).Line("Domain: ", domain).Write();
    Run<Commands::DelPTPConfigCommand>(header, domain);
}

std::vector<Dto::PTPConfig> ApplicationServices::GetPTPConfig(const Dto::Header& header)
{
    Called("GetPTPConfig").Header(header).Write();
    // Returns every PTP configuration in the reply, whereas DelPTPConfig removes one by domain.
    return Traced("GetPTPConfig", Run<Commands::GetPTPConfigCommand>(header).Reply.PTPConfigs);
}

// ---------------------------------------------------------------- VirtualInterfaces and Vlan

void ApplicationServices::ConfigureVI(const Dto::Header& header, const std::string& ifName,
                                      const Dto::IfIpConfig& ipConfig, std::int16_t vid)
{
    Called("ConfigureVI")
        .Header(header)
        .Line("Interface Name: ", ifName)
        .Line("Interface Ip Configuration: ", ipConfig)
        .Line("Vlan Id: ", vid)
        .Write();
    // Passes the interface name, IP configuration and VLAN id to one command, in that order.
    Run<Commands::ConfigureVICommand>(header, ifName, ipConfig, vid);
}

void ApplicationServices::AddVlan(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties)
{
    Called("AddVlan").Header(header).Line("Vlan Id: ", vid).Line("Vlan Properties: ", properties).Write();
    // AddVlan and SetVlanProperties take the same id and properties pair but run different
    // commands.
    Run<Commands::AddVlanCommand>(header, vid, properties);
}

void ApplicationServices::SetVlanProperties(const Dto::Header& header, std::int16_t vid,
                                            const Dto::VlanProp& properties)
{
    Called("SetVlanProperties").Header(header).Line("Vlan Id: ", vid).Line("Vlan Properties: ", properties).Write();
    Run<Commands::SetVlanPropertiesCommand>(header, vid, properties);
}

void ApplicationServices::DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids)
{
    Called("DeleteVlans").Header(header).Line("Vlan Id List: ", vids).Write();
    // The list of VLAN ids goes to the command as given.
    Run<Commands::DeleteVlansCommand>(header, vids);
}

void ApplicationServices::DeleteAllVlans(const Dto::Header& header)
{
    Called("DeleteAllVlans").Header(header).Write();
    Run<Commands::DeleteAllVlansCommand>(header);
}

std::vector<Dto::VlanDesc> ApplicationServices::GetVlanDesc(const Dto::Header& header)
{
    Called("GetVlanDesc").Header(header).Write();
    // The VLAN description list from the reply is traced and returned.
    return Traced("GetVlanDesc", Run<Commands::GetVlanDescCommand>(header).Reply.VlanDescs);
}

// ---------------------------------------------------------------- Management

std::string ApplicationServices::GetVersion(const Dto::ModuleVersion& module)
{
    // Management call with no header: the trace title uses the "Management -> " prefix, and every
    // nested switch call below writes its own Called log line and trace.
    Called("GetVersion", "Management -> ", "GetVersion").Line("Module Version: ", module).Write();
    // API and Package versions come straight from the switch GetVersion with a default header. Any
    // other module, Application included, gets a composed string. With a backend reply "A" and
    // build data "P", "V" and "D", the result is "A\nP - V - D".
    if (module == Dto::ModuleVersion::API || module == Dto::ModuleVersion::Package)
    {
        return GetVersion(Dto::Header(), module);
    }
    // The backend's application version, then the manager's own.
    return GetVersion(Dto::Header(), Dto::ModuleVersion::Application) + "\n" + ProjectName() + " - " + Version() +
           " - " + DateTime();
}

void ApplicationServices::InstallFirmware(const std::string& filePath, const Dto::ChangeMode& mode)
{
    // Traced under the switch name BoardUpdater; after the update, the device reboots only when
    // the mode is Immediate.
    Called("InstallFirmware", "Management -> ", "BoardUpdater")
        .Line("Update File Path: ", filePath)
        .Line("Change Mode: ", mode)
        .Write();
    // If the update throws, the exception leaves before the mode check, so a failed update never
    // triggers a reboot.
    BoardUpdater(Dto::Header(), filePath);
    if (mode == Dto::ChangeMode::Immediate)
    {
        Reboot(Dto::Header());
    }
}

void ApplicationServices::RebootFromManagement()
{
    Called("RebootFromManagement", "Management -> ", "Reboot").Write();
    // Runs the switch Reboot with a default-constructed header.
    Reboot(Dto::Header());
}

void ApplicationServices::SetIpAddress(const Dto::IPAddress& address, const Dto::ChangeMode& mode)
{
    Called("SetIpAddress").Line("Ip Address: ", address).Line("Change Mode: ", mode).Write();
    // Calls Guarded and Execute directly instead of Run so that the follow-up step runs inside the
    // same guard. That step starts only after Execute returns, which happens only on a succeeded
    // status.
    const LoggerPtr logger = m_logger;
    Guarded(logger,
            [&]
            {
                // The command receives the address alone, with no header.
                Execute<Commands::SetIpAddressCommand>(logger, address);
                if (mode == Dto::ChangeMode::Immediate)
                {
                    // Reboot has its own Run and Guarded, so a DomainException from it is logged
                    // inside Reboot and again by the outer guard before it reaches the caller.
                    Reboot(Dto::Header());
                }
            });
}

Dto::IPAddress ApplicationServices::GetIpAddress()
{
    Called("GetIpAddress").Write();
    // Takes no header or argument; Run is called with an empty argument pack.
    return Traced("GetIpAddress", Run<Commands::GetIpAddressCommand>().Reply.IpAddress);
}

void ApplicationServices::RestartNetwork()
{
    Called("RestartNetwork").Write();
    // Also chained by SetHostname when its mode is Immediate.
    Run<Commands::RestartNetworkCommand>();
}

void ApplicationServices::SetHostname(const std::string& hostname, const Dto::ChangeMode& mode)
{
    Called("SetHostname").Line("Host Name: ", hostname).Line("Change Mode: ", mode).Write();
    const LoggerPtr logger = m_logger;
    Guarded(logger,
            [&]
            {
                // Uses the same shape as SetIpAddress: the hostname command alone, then a restart
                // only on success.
                Execute<Commands::SetHostnameCommand>(logger, hostname);
                if (mode == Dto::ChangeMode::Immediate)
                {
                    // RestartNetwork goes through its own Run and writes its own trace; any other
                    // mode leaves the network as it is.
                    RestartNetwork();
                }
            });
}

std::string ApplicationServices::GetHostname()
{
    Called("GetHostname").Write();
    // Returns and traces the hostname string from the reply.
    return Traced("GetHostname", Run<Commands::GetHostnameCommand>().Reply.Hostname);
}

Dto::Task ApplicationServices::ExtractLog(const Dto::TargetLocation& target)
{
    Called("ExtractLog").Line("Target Location: ", target).Write();
    // Returns and traces the task from the reply. Which constructor form MakeCommand picks depends
    // on the command type.
    return Traced("ExtractLog", Run<Commands::ExtractLogCommand>(target).Reply.Task);
}

std::vector<Guid> ApplicationServices::GetTaskIds()
{
    Called("GetTaskIds").Write();
    // The returned ids are of the Guid type that GetTask and SetTaskAction take.
    return Traced("GetTaskIds", Run<Commands::GetTaskIdsCommand>().Reply.TaskIds);
}

Dto::Task ApplicationServices::GetTask(const Guid& taskId)
{
    Called("GetTask").Line("Task Id: ", taskId).Write();
    // The task id is traced before the lookup runs.
    return Traced("GetTask", Run<Commands::GetTaskCommand>(taskId).Reply.Task);
}

Dto::Task ApplicationServices::SetTaskAction(const Guid& taskId, const Dto::TaskAction& action)
{
    Called("SetTaskAction").Line("Task Id: ", taskId).Line("Task Action: ", action).Write();
    // Returns the task from the command's reply and traces it.
    return Traced("SetTaskAction", Run<Commands::SetTaskActionCommand>(taskId, action).Reply.Task);
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business
