/*
 * Declares the facade that every service interface of the switch and management APIs resolves to,
 * together with the shared pointers it works through. A call enters an interface method and opens
 * its trace through Called. It then goes through the Run/Execute templates, which get a business
 * command from MakeCommand. That command queues its domain command on m_commandProcessor, blocks
 * until completion or its time-out and hands back a result, which Guarded and Run turn into a
 * return value or a DomainException. AbortQueuedCommands belongs before the servers are joined,
 * and destruction after that.
 */
#pragma once

#include "Qor/ZarnUboSwitch/ApplicationServices/CallTrace.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IConfigServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IEthernetServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IGeneralPurposeServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IHwMonitoringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILLDPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILinkAggregationServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IManagementServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMcRouteServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMirroringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/INattingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IPTPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IProtectionSwitchingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVirtualInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVlanServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ICommandProcessor.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"
#include "qor/logging/ILogger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business
{

namespace Commands
{
// Only declared here: the facade holds the handler through CommandHandlerPtr, a shared_ptr, so
// this header needs no full definition; the handler is where Run registers each business command.
class ICommandHandler;
}

// The one object behind every operation of the switch API and the management
// API. Each operation logs and traces its call, runs one business command
// synchronously on the caller's thread and turns a failed result into a
// DomainException.
class ApplicationServices : public Domain::Interfaces::IAppVersion,
                            public Domain::Interfaces::IConfigServerApplicationService,
                            public Domain::Interfaces::IEthernetServerApplicationService,
                            public Domain::Interfaces::IGeneralPurposeServerApplicationService,
                            public Domain::Interfaces::IHwMonitoringServerApplicationService,
                            public Domain::Interfaces::IInterfacesServerApplicationService,
                            public Domain::Interfaces::ILinkAggregationServerApplicationService,
                            public Domain::Interfaces::ILLDPServerApplicationService,
                            public Domain::Interfaces::IMcRouteServerApplicationService,
                            public Domain::Interfaces::IMirroringServerApplicationService,
                            public Domain::Interfaces::INattingServerApplicationService,
                            public Domain::Interfaces::IProtectionSwitchingServerApplicationService,
                            public Domain::Interfaces::IPTPServerApplicationService,
                            public Domain::Interfaces::IVirtualInterfacesServerApplicationService,
                            public Domain::Interfaces::IVlanServerApplicationService,
                            public Domain::Interfaces::IManagementServerApplicationService
{
public:
    using AppVersionPtr = std::shared_ptr<Domain::Interfaces::IAppVersion>;
    using CommandProcessorPtr = std::shared_ptr<Domain::Manager::ICommandProcessor>;
    using ClientFactoryPtr = std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory>;
    using CommandHandlerPtr = std::shared_ptr<Commands::ICommandHandler>;
    using TaskManagerPtr = std::shared_ptr<Domain::TaskManager::ITaskManager>;
    using LoggerPtr = std::shared_ptr<qor::logging::ILogger>;

    // Makes the command processor and the task manager (both start their
    // threads) and the facade that owns them.
    static std::unique_ptr<ApplicationServices> CreateApplicationServices(AppVersionPtr appVersion,
                                                                          ClientFactoryPtr clientFactory,
                                                                          CommandHandlerPtr commandHandler);

    // Logs through the registry's "ApplicationServices" logger.
    ApplicationServices(AppVersionPtr appVersion, CommandProcessorPtr commandProcessor, ClientFactoryPtr clientFactory,
                        CommandHandlerPtr commandHandler, TaskManagerPtr taskManager);
    // The same with a logger of the caller's choice (may be empty).
    ApplicationServices(AppVersionPtr appVersion, CommandProcessorPtr commandProcessor, ClientFactoryPtr clientFactory,
                        CommandHandlerPtr commandHandler, TaskManagerPtr taskManager, LoggerPtr logger);

    // Stops and joins the command processor before anything is released, so
    // that no completion callback reaches a business command that the command
    // handler has let go.
    ~ApplicationServices() override;

    // For shutdown, before the servers are joined: the processor aborts what is
    // queued and everything added later; the running command ends by its own time-out.
    void AbortQueuedCommands();

    // A copy would share the processor through m_commandProcessor, and each copy's destructor
    // would stop and join that same processor. The declared copy operations and destructor also
    // suppress the implicit move, so the facade stays where it was made, as the unique_ptr from
    // CreateApplicationServices shows.
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;

    // IAppVersion
    std::string ProjectName() const override;
    // Version, like ProjectName and DateTime, is const and takes no Header; the management
    // operations below also take none, while every other service operation takes one first.
    std::string Version() const override;
    std::string DateTime() const override;

    // IConfigServerApplicationService
    std::vector<Domain::Dto::ConfigFile> ListConfigFile(const Domain::Dto::Header& header,
                                                        const Domain::Dto::ConfigType& type) override;
    // The Header that every switch-API call gets may carry a token; CallTrace::Header puts only
    // TokenMask in its place, never the token itself.
    void ResetConfig(const Domain::Dto::Header& header) override;
    void LoadConfig(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& file) override;
    void LoadFactoryDefault(const Domain::Dto::Header& header) override;
    void SaveRunningConfig2StartUpConfig(const Domain::Dto::Header& header) override;
    void BackupRunningConfig(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& file) override;
    void SetConfigComment(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& file) override;
    std::string GetConfigComment(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& file) override;
    Domain::Dto::ConfigFile GetCurrentConfig(const Domain::Dto::Header& header) override;
    void CopyConfig(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& source,
                    const Domain::Dto::ConfigFile& destination) override;
    void DeleteConfig(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& file) override;
    void RenameConfig(const Domain::Dto::Header& header, const Domain::Dto::ConfigFile& source,
                      const Domain::Dto::ConfigFile& destination) override;

    // IEthernetServerApplicationService
    void ConfigureEth(const Domain::Dto::Header& header, const Domain::Dto::EthConfig& config,
                      const std::vector<std::string>& ethList) override;
    // As TraceText renders a vector of strings, ethList reads as the names joined by single blanks
    // with none in front; an empty list gives an empty text after its label.
    std::vector<Domain::Dto::EthInfo> GetEthInfo(const Domain::Dto::Header& header,
                                                 const std::vector<std::string>& ethList) override;
    std::vector<Domain::Dto::HwDesc> GetHardwareDesc(const Domain::Dto::Header& header) override;

    // IGeneralPurposeServerApplicationService
    std::string GetVersion(const Domain::Dto::Header& header, Domain::Dto::ModuleVersion module) override;
    std::string GetUniqueId(const Domain::Dto::Header& header) override;
    void BoardUpdater(const Domain::Dto::Header& header, const std::string& updateFilePath) override;
    void Reboot(const Domain::Dto::Header& header) override;
    void DumpCurrentConfigToLog(const Domain::Dto::Header& header) override;
    std::string DumpCurrentConfig(const Domain::Dto::Header& header) override;
    std::int64_t GetUserFlags(const Domain::Dto::Header& header) override;
    void SetUserFlags(const Domain::Dto::Header& header, std::int64_t flags) override;

    // IHwMonitoringServerApplicationService
    std::vector<std::int32_t> CageTemperatures(const Domain::Dto::Header& header) override;
    std::vector<std::int32_t> FanSpeed(const Domain::Dto::Header& header) override;
    Domain::Dto::Voltages PSUVoltage(const Domain::Dto::Header& header) override;
    std::string PicVersion(const Domain::Dto::Header& header) override;
    Domain::Dto::HwInfo BoardInfo(const Domain::Dto::Header& header) override;
    Domain::Dto::SystemTemperatures SystemTemperatures(const Domain::Dto::Header& header) override;
    std::vector<Domain::Dto::CageInfo> CageStatus(const Domain::Dto::Header& header) override;

    // IInterfacesServerApplicationService
    std::vector<std::string> GetIfList(const Domain::Dto::Header& header) override;
    // The returned std::map holds at most one entry per key and iterates in key order, so it
    // cannot mirror the order or the repeats of ifList.
    std::map<std::string, Domain::Dto::IfInfo> GetIfInfo(const Domain::Dto::Header& header,
                                                         const std::vector<std::string>& ifList) override;
    // As TraceText renders this result, each entry's value is a vector of records, each led by one
    // blank, so an entry reads "[Key: k Value:  " with two blanks before its first counter record.
    std::map<std::string, std::vector<Domain::Dto::EthCnt>> GetEthCnt(const Domain::Dto::Header& header,
                                                                      const std::vector<std::string>& ifList) override;
    std::map<std::string, std::vector<Domain::Dto::EthStat>>
    GetEthStats(const Domain::Dto::Header& header, const std::vector<std::string>& ifList) override;
    std::string GetMainMacAddr(const Domain::Dto::Header& header) override;
    // Both key and value are strings, so TraceText renders each entry as "[Key: " + key + " Value:
    // " + value + "]".
    std::map<std::string, std::string> GetMacAddr(const Domain::Dto::Header& header,
                                                  const std::vector<std::string>& ifList) override;
    void SetIfDescription(const Domain::Dto::Header& header, const std::string& ifName,
                          const std::string& description) override;
    void SetIfStatus(const Domain::Dto::Header& header, const std::vector<std::string>& ifList,
                     const Domain::Dto::IfStatus& status) override;
    void SetVID(const Domain::Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override;
    void SetIpConfig(const Domain::Dto::Header& header, const std::string& ifName,
                     const Domain::Dto::IfIpConfig& ipConfig) override;
    void AddToVlan(const Domain::Dto::Header& header, const std::vector<std::string>& ifList,
                   std::int16_t vid) override;
    void RemoveFromVlan(const Domain::Dto::Header& header, const std::vector<std::string>& ifList,
                        std::int16_t vid) override;
    void DeleteIfs(const Domain::Dto::Header& header, const std::vector<std::string>& ifList) override;
    void DeleteAllIfs(const Domain::Dto::Header& header) override;

    // ILinkAggregationServerApplicationService
    void ConfigureLag(const Domain::Dto::Header& header, const std::string& lagName,
                      const std::vector<std::string>& ethList) override;

    // ILLDPServerApplicationService
    void SetLldpConfig(const Domain::Dto::Header& header, const Domain::Dto::LldpConfig& config) override;
    Domain::Dto::LldpConfig GetLldpConfig(const Domain::Dto::Header& header) override;
    std::vector<Domain::Dto::LldpInfo> GetLldpInfo(const Domain::Dto::Header& header) override;

    // IMcRouteServerApplicationService
    void AddRoute(const Domain::Dto::Header& header, const Domain::Dto::McRoute& route, const std::string& userId,
                  bool persistent, std::int16_t ttl) override;
    void KeepAlive(const Domain::Dto::Header& header, const std::vector<std::string>& userIdList) override;
    void SetRouteDescription(const Domain::Dto::Header& header, const Domain::Dto::McRouteKey& key,
                             const std::string& description) override;
    // Routes trace as records, each after one blank, the first included; an empty list gives an
    // empty text.
    void DeleteByRoute(const Domain::Dto::Header& header, const std::vector<Domain::Dto::McRoute>& routes,
                       const std::string& userId) override;
    void DeleteByUserId(const Domain::Dto::Header& header, const std::vector<std::string>& userIdList) override;
    void DeleteAllRoutes(const Domain::Dto::Header& header) override;
    std::vector<Domain::Dto::McRoute> GetAllRoutes(const Domain::Dto::Header& header) override;

    // IMirroringServerApplicationService
    void AddMirroringSession(const Domain::Dto::Header& header, const Domain::Dto::MirroringSession& session) override;
    void DeleteMirroringSession(const Domain::Dto::Header& header, const std::string& name) override;
    void DeleteAllMirroringSessions(const Domain::Dto::Header& header) override;
    std::vector<Domain::Dto::MirroringSession> GetAllMirroringSessions(const Domain::Dto::Header& header) override;

    // INattingServerApplicationService
    void AddNatting(const Domain::Dto::Header& header, const Domain::Dto::Nat& nat) override;
    void DeleteNatting(const Domain::Dto::Header& header, const std::string& natName) override;
    void AddFlow(const Domain::Dto::Header& header, const Domain::Dto::NatFlow& flow, const std::string& userId,
                 bool persistent, std::int16_t ttl) override;
    void DeleteNattingByFlow(const Domain::Dto::Header& header, const std::vector<Domain::Dto::NatFlow>& flows,
                             const std::string& userId) override;
    void DeleteNattingByUserId(const Domain::Dto::Header& header, const std::vector<std::string>& userIdList) override;
    void DeleteAllFlows(const Domain::Dto::Header& header) override;
    void DeleteAllNatting(const Domain::Dto::Header& header) override;
    void KeepNattingAlive(const Domain::Dto::Header& header, const std::vector<std::string>& userIdList) override;
    Domain::Dto::NattingInfo GetNattingInfos(const Domain::Dto::Header& header) override;

    // IProtectionSwitchingServerApplicationService
    void ConfigurePrs(const Domain::Dto::Header& header, const std::string& prsName, const std::string& primaryIf,
                      const std::string& secondaryIf) override;
    void SetPrsParam(const Domain::Dto::Header& header, const std::vector<std::string>& prsList,
                     const Domain::Dto::PrsParam& param) override;
    std::map<std::string, Domain::Dto::PrsParam> GetPrsParam(const Domain::Dto::Header& header,
                                                             const std::vector<std::string>& prsList) override;
    std::map<std::string, Domain::Dto::PrsState> GetPrsStatus(const Domain::Dto::Header& header,
                                                              const std::vector<std::string>& prsList) override;
    void ForcePrsPath(const Domain::Dto::Header& header, const std::vector<std::string>& prsList,
                      const Domain::Dto::PrsPath& path) override;
    void ResetPrs(const Domain::Dto::Header& header, const std::vector<std::string>& prsList) override;

    // IPTPServerApplicationService
    void SetPTPConfig(const Domain::Dto::Header& header, const Domain::Dto::PTPConfig& config) override;
    void AddInterfaces(const Domain::Dto::Header& header, std::int8_t domain,
                       const std::vector<std::string>& ifList) override;
    void RemoveInterfaces(const Domain::Dto::Header& header, std::int8_t domain,
                          const std::vector<std::string>& ifList) override;
    void DelPTPConfig(const Domain::Dto::Header& header, std::int8_t domain) override;
    std::vector<Domain::Dto::PTPConfig> GetPTPConfig(const Domain::Dto::Header& header) override;

    // IVirtualInterfacesServerApplicationService
    void ConfigureVI(const Domain::Dto::Header& header, const std::string& ifName,
                     const Domain::Dto::IfIpConfig& ipConfig, std::int16_t vid) override;

    // IVlanServerApplicationService
    void AddVlan(const Domain::Dto::Header& header, std::int16_t vid, const Domain::Dto::VlanProp& properties) override;
    void SetVlanProperties(const Domain::Dto::Header& header, std::int16_t vid,
                           const Domain::Dto::VlanProp& properties) override;
    // As TraceText renders a vector of numbers, the vids are joined by one blank with none in
    // front, unlike record vectors such as the routes of DeleteByRoute, where even the first gets
    // a blank.
    void DeleteVlans(const Domain::Dto::Header& header, const std::vector<std::int16_t>& vids) override;
    void DeleteAllVlans(const Domain::Dto::Header& header) override;
    std::vector<Domain::Dto::VlanDesc> GetVlanDesc(const Domain::Dto::Header& header) override;

    // IManagementServerApplicationService
    std::string GetVersion(const Domain::Dto::ModuleVersion& module) override;
    void InstallFirmware(const std::string& filePath, const Domain::Dto::ChangeMode& mode) override;
    // Reboot for the management API; it takes no Header, unlike Reboot of the switch API.
    void RebootFromManagement() override;
    void SetIpAddress(const Domain::Dto::IPAddress& address, const Domain::Dto::ChangeMode& mode) override;
    Domain::Dto::IPAddress GetIpAddress() override;
    void RestartNetwork() override;
    void SetHostname(const std::string& hostname, const Domain::Dto::ChangeMode& mode) override;
    std::string GetHostname() override;
    Domain::Dto::Task ExtractLog(const Domain::Dto::TargetLocation& target) override;
    // Task ids are Domain::Common::Guid, the same type from which BusinessCommand makes each
    // ticket with Guid::Generate; GetTask and SetTaskAction take such an id.
    std::vector<Domain::Common::Guid> GetTaskIds() override;
    Domain::Dto::Task GetTask(const Domain::Common::Guid& taskId) override;
    Domain::Dto::Task SetTaskAction(const Domain::Common::Guid& taskId, const Domain::Dto::TaskAction& action) override;

private:
    // Logs "ApplicationServices::" + operation + " Called" and starts the call's trace.
    CallTrace Called(const char* operation) const;
    // Takes a title prefix, such as the "Management -> " in the example of CallTrace itself, for
    // traces not titled "ApplicationServices -> ". The returned CallTrace writes nothing by
    // itself: its block reaches standard output only when Write is called, after any Header and
    // Line additions.
    CallTrace Called(const char* operation, const char* titlePrefix, const char* title) const;

    // The call pattern: the business command is made, registered with the
    // command handler and executed; a failed result becomes a DomainException.
    // After the command has been executed only copies taken before are used.
    template <typename BusinessCommand, typename... Arguments>
    auto Run(const Arguments&... arguments) const;
    // What the business command returns arrives here as a result. If the wait times out before the
    // domain command finishes, it is abandoned and the result is TimeOutError. A standard
    // exception gives OperationFailedError, and only a non-standard exception passes through as
    // itself. Execute takes the logger as a parameter, as Guarded does.
    template <typename BusinessCommand, typename... Arguments>
    auto Execute(const LoggerPtr& logger, const Arguments&... arguments) const;
    // Returns a shared_ptr because the domain command's completion callback, made in
    // BusinessCommand::Run, captures the business command's this, so the command has to outlive
    // that callback. The commands' constructors need m_commandProcessor and, depending on their
    // Dependency, m_clientFactory, m_taskManager or nothing more.
    template <typename BusinessCommand>
    std::shared_ptr<BusinessCommand> MakeCommand() const;
    // A DomainException from the body is logged once more and rethrown.
    template <typename Body>
    static auto Guarded(const LoggerPtr& logger, Body&& body);

    // The version source the facade was built with, kept as a member of its own although the
    // facade itself also implements IAppVersion.
    AppVersionPtr m_appVersion;
    // Every business command gets this processor and hands it its domain command through
    // AddCommand. Because calls run on the caller's thread, each facade call blocks until its
    // domain command completes or the business command's CommandTimeout passes. ForwardCommand
    // takes that time-out from Derived::Timeout when it is above 0 and otherwise from the base
    // default.
    CommandProcessorPtr m_commandProcessor;
    // The default Dependency of BusinessCommand: CreateDomainCommand passes it as the first
    // constructor argument of the domain command, unless a command chooses the task manager or
    // void.
    ClientFactoryPtr m_clientFactory;
    // Where Run registers each business command; BusinessCommand::Run unregisters a command itself
    // only when its domain command never reached the processor.
    CommandHandlerPtr m_commandHandler;
    // Started with its thread by CreateApplicationServices; it is the Dependency of business
    // commands declared with the task manager instead of the client factory.
    TaskManagerPtr m_taskManager;
    // Either the registry's logger or the caller's, which the second constructor allows to be
    // empty, so an empty pointer is a valid state of this member.
    LoggerPtr m_logger;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business
