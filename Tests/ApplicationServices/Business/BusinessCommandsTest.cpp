// One row per business command: run through the real command processor and
// handler against a recording fake backend, each row checks the domain command
// reached, the backend call and its arguments in order, the forwarded token,
// the returned data, the time-out and the logger the command writes through.
#include "BusinessTestSupport.h"
#include "Support/FakeBackend.h"
#include "Support/SampleValues.h"

#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"
#include "Qor/ZarnUboSwitch/Commands/Config/BackupRunningConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/CopyConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/DeleteConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/GetConfigCommentCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/GetCurrentConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/ListConfigFileCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/LoadConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/LoadFactoryDefaultCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/RenameConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/ResetConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/SaveRunningConfig2StartUpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Config/SetConfigCommentCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Ethernet/ConfigureEthCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Ethernet/GetEthInfoCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Ethernet/GetHardwareDescCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/BoardUpdaterCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/DumpCurrentConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/DumpCurrentConfigToLogCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetUniqueIdCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetUserFlagsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetVersionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/RebootCommand.h"
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/SetUserFlagsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/BoardInfoCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/CageStatusCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/CageTemperaturesCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/FanSpeedCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/PSUVoltageCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/PicVersionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/SystemTemperaturesCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/AddToVlanCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/DeleteAllIfsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/DeleteIfsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetEthCntCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetEthStatsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetIfInfoCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetIfListCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetMacAddrCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetMainMacAddrCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/RemoveFromVlanCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIfDescriptionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIfStatusCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetVIDCommand.h"
#include "Qor/ZarnUboSwitch/Commands/LLDP/GetLldpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/LLDP/GetLldpInfoCommand.h"
#include "Qor/ZarnUboSwitch/Commands/LLDP/SetLldpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/LinkAggregation/ConfigureLagCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/ExtractLogCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/GetHostnameCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/GetIpAddressCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/GetTaskCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/GetTaskIdsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/RestartNetworkCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/SetHostnameCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/SetIpAddressCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Management/SetTaskActionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/AddRouteCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteAllRoutesCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteByRouteCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteByUserIdCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/GetAllRoutesCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/KeepAliveCommand.h"
#include "Qor/ZarnUboSwitch/Commands/McRoute/SetRouteDescriptionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Mirroring/AddMirroringSessionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Mirroring/DeleteAllMirroringSessionsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Mirroring/DeleteMirroringSessionCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Mirroring/GetAllMirroringSessionsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/AddFlowCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/AddNattingCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteAllFlowsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteAllNattingCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingByFlowCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingByUserIdCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/GetNattingInfosCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Natting/KeepNattingAliveCommand.h"
#include "Qor/ZarnUboSwitch/Commands/PTP/AddInterfacesCommand.h"
#include "Qor/ZarnUboSwitch/Commands/PTP/DelPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/PTP/GetPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/PTP/RemoveInterfacesCommand.h"
#include "Qor/ZarnUboSwitch/Commands/PTP/SetPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ConfigurePrsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ForcePrsPathCommand.h"
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/GetPrsParamCommand.h"
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/GetPrsStatusCommand.h"
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ResetPrsCommand.h"
#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/SetPrsParamCommand.h"
#include "Qor/ZarnUboSwitch/Commands/VirtualInterfaces/ConfigureVICommand.h"
#include "Qor/ZarnUboSwitch/Commands/Vlan/AddVlanCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Vlan/DeleteAllVlansCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Vlan/DeleteVlansCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Vlan/GetVlanDescCommand.h"
#include "Qor/ZarnUboSwitch/Commands/Vlan/SetVlanPropertiesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskEntityConverter.h"

#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <type_traits>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{
namespace
{

using namespace Commands;
using namespace Domain::Dto;
using Domain::Common::Guid;
using Domain::Interfaces::IZarnUboSwitchClientFactory;
using Domain::Manager::ICommandProcessor;
using Domain::Manager::Testing::FakeBackend;
using Domain::Manager::Testing::FakeClientFactory;
using Domain::TaskManager::ITaskManager;
using Domain::TaskManager::TaskEntity;
using Strings = std::vector<std::string>;
using DomainCallback = Domain::Manager::Commands::Command::Callback;

// The task engine as the task commands see it; calls go to the fake backend's record.
class FakeTaskManager : public ITaskManager
{
public:
    // Fills one task record and two ids up front. Every task call returns this same record, which
    // lets the management rows check that it reached the reply. The first id is the record's own
    // task id, and the second is a separate one.
    explicit FakeTaskManager(FakeBackend& backend)
        : m_backend(backend)
    {
        Entity.TaskId = Guid::Generate();
        Entity.Name = "another task";
        Entity.CreationTime = 1700000000;
        Entity.CompletedTime = 1700000042;
        Entity.Status = Domain::TaskManager::TaskStatus::Finished;
        Entity.Progress = 100;
        Entity.ErrorMessage = "nothing";
        Ids = {Entity.TaskId, Guid::Generate()};
    }
    TaskEntity AddTask(const std::string& name, std::shared_ptr<Domain::TaskManager::TaskContext>,
                       std::vector<std::shared_ptr<Domain::TaskManager::ISubTask>>&) override
    {
        // Only the name is recorded; the context and subtasks are not. That is why the ExtractLog
        // row expects a one-element tuple holding the name. Each Invoke<void> here adds to the
        // same record that the switch rows read.
        m_backend.Invoke<void>("AddTask", name);
        return Entity;
    }
    // Records the id, and nothing is returned.
    void StartTask(const Guid& id) override { m_backend.Invoke<void>("StartTask", id); }
    TaskEntity GetTask(const Guid& id) override
    {
        m_backend.Invoke<void>("GetTask", id);
        return Entity;
    }
    std::vector<Guid> GetTaskIds() override
    {
        // Records no arguments, so the GetTaskIds row expects the empty tuple that Args() builds.
        m_backend.Invoke<void>("GetTaskIds");
        return Ids;
    }
    TaskEntity CancelTask(const Guid& id) override
    {
        // The SetTaskActionCommand row with the Cancel action must reach this call with its id.
        m_backend.Invoke<void>("CancelTask", id);
        return Entity;
    }
    TaskEntity RemoveTask(const Guid& id) override
    {
        // The SetTaskActionCommand row with the Remove action must reach this call with its id.
        m_backend.Invoke<void>("RemoveTask", id);
        return Entity;
    }
    // Returns the number of ids held, not a count of calls; this fake never adds to Ids.
    std::uint64_t RegisteredTasks() override { return Ids.size(); }

    TaskEntity Entity;
    std::vector<Guid> Ids;

private:
    FakeBackend& m_backend;
};

// The board updaters as the board-update domain command finds them.
class FakeBoardUpdaterFactory : public Domain::Manager::IBoardUpdaterFactory
{
public:
    // expected is the client factory the command under test was built with, and Create compares
    // against it.
    explicit FakeBoardUpdaterFactory(FakeBackend& backend, std::shared_ptr<IZarnUboSwitchClientFactory> expected)
        : m_backend(backend),
          m_expected(std::move(expected))
    {
    }
    // Records the header, the path and the result of the comparison below, so the
    // BoardUpdaterCommand row expects true as the third recorded argument.
    std::unique_ptr<Domain::Manager::IBoardUpdater> Create(std::shared_ptr<IZarnUboSwitchClientFactory> clientFactory,
                                                           const Header& header, const std::string& path) override
    {
        // Records whether the command's own client factory came through.
        m_backend.Invoke<void>("BoardUpdater", header, path, clientFactory == m_expected);
        // An updater whose Update() does nothing, so the board-update command can run to its end
        // with no effect.
        struct Updater : Domain::Manager::IBoardUpdater
        {
            void Update() override {}
        };
        return std::make_unique<Updater>();
    }

private:
    FakeBackend& m_backend;
    std::shared_ptr<IZarnUboSwitchClientFactory> m_expected;
};

// A business command whose parameters the test can read; the domain command
// may be built another way (with safe settings for the local operations).
template <typename Cmd>
class Probe : public Cmd
{
public:
    using Cmd::Cmd;
    using Params = typename Cmd::ParamsType;
    using Domain = typename Cmd::DomainCommandType;

    // When set, this replaces the command's own way of building the domain command; LocalNetwork
    // is what sets it.
    std::function<std::shared_ptr<Domain>(const Params&, DomainCallback&&)> maker;
    // Holds the parameters the command built, so the test can compare their ticket and token with
    // the command's own.
    std::optional<Params> seen;

protected:
    // Called by the business command itself. The parameters are stored before the domain command
    // is built, so they stay readable even if building throws.
    std::shared_ptr<Domain> CreateDomainCommand(const Params& params, DomainCallback&& callback) override
    {
        seen = params;
        // With no maker set, the base class builds the domain command exactly as in production.
        return maker ? maker(params, std::move(callback)) : Cmd::CreateDomainCommand(params, std::move(callback));
    }
};

// What every row runs in: the real processor and handler, a fresh backend.
struct Env
{
    std::shared_ptr<ICommandProcessor> processor;
    // These raw pointers do not own anything: the suite fixture owns the handler and the test body
    // owns the backend, and both outlive the row's run.
    CommandHandler* handler = nullptr;
    FakeBackend* backend = nullptr;
    // Built over the same backend, so switch calls land in the record the test checks.
    std::shared_ptr<FakeClientFactory> factory;
    // Built over the same backend, so task calls land in that record too.
    std::shared_ptr<FakeTaskManager> tasks;
    std::filesystem::path root; // the private root of the local network operations
};

// What a row's run hands back for the checks common to all rows.
struct Outcome
{
    // The command's result, stored on the heap as the command's own result type, so the
    // dynamic_cast in Reads and Holds can find the typed reply.
    std::unique_ptr<CommandResult> result;
    // The command's id as text. ticket is the same id parsed as a Guid, and the test compares it
    // with the ticket in the parameters.
    std::string id;
    Guid ticket;
    // Read through a qualified call, so Cmd's own CommandTimeout runs.
    std::int64_t timeout = 0;
    Guid paramsTicket;
    // paramsToken is filled only when this is true.
    bool paramsHaveToken = false;
    std::string paramsToken;
    // Taken from Cmd::DomainCommandType::Name, and used to build the log line the test looks for.
    std::string domainName;
};

struct Row
{
    // feature and the name, cut at its first space, give the source path that the Add log line
    // must come from.
    std::string feature;
    std::string name;
    // Defaults to the name. Logger() replaces it for commands that log under another name, such as
    // BoardUpdaterCommand, which logs under InstallFirmwareCommand.
    std::string logger;
    std::string operation; // the backend call it must reach; empty for a local operation
    // Rows whose command uses another time-out set it with Timeout(), as the two 90000 rows do.
    std::int64_t timeout = 30000;
    // True when the command cannot be built from a processor and a client factory. The test then
    // requires that the parameters carry no token.
    bool management = false;
    // When false, the result status is not checked. The other checks still apply.
    bool mustSucceed = true;
    // Set by Make. It compares the recorded argument tuple with the expected one.
    std::function<bool(const std::any&)> argumentsMatch;
    // When empty, the test does not call SetResult on the backend.
    std::any backendResult;
    // An optional check of the reply, set by Reads or Holds. Rows without one skip the data check.
    std::function<bool(const CommandResult&)> data;
    // Set by Make. It builds the probe, registers it, executes it and gathers the Outcome.
    std::function<Outcome(Env&)> run;

    Row& Logger(std::string name)
    {
        logger = std::move(name);
        return *this;
    }
    Row& Timeout(std::int64_t value)
    {
        timeout = value;
        return *this;
    }
    // The backend answers `value`, and the result's reply must hold it unchanged.
    template <typename Reply, typename V>
    Row& Reads(V Reply::*field, V value)
    {
        // The value is stored with its exact type V, which is the type the backend hands back as
        // the answer.
        backendResult = value;
        data = [field, value](const CommandResult& result)
        {
            // If the result is not a ReplyCommandResult<Reply>, the pointer is null and the check
            // fails.
            auto* typed = dynamic_cast<const ReplyCommandResult<Reply>*>(&result);
            // Compares using V's ==, so every sample type used with Reads needs equality.
            return typed != nullptr && typed->Reply.*field == value;
        };
        return *this;
    }
    template <typename Reply, typename Check>
    Row& Holds(Check check)
    {
        data = [check](const CommandResult& result)
        {
            auto* typed = dynamic_cast<const ReplyCommandResult<Reply>*>(&result);
            return typed != nullptr && check(typed->Reply);
        };
        return *this;
    }
};

// Lets gtest print a row by its name in failure messages, instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* stream)
{
    *stream << row.name;
}

template <typename... A>
std::tuple<A...> Args(const A&... arguments)
{
    return std::tuple<A...>(arguments...);
}

template <typename Cmd>
std::shared_ptr<Probe<Cmd>> MakeProbe(Env& env)
{
    if constexpr (std::is_constructible_v<Cmd, std::shared_ptr<ICommandProcessor>,
                                          std::shared_ptr<IZarnUboSwitchClientFactory>>)
    {
        return std::make_shared<Probe<Cmd>>(env.processor, env.factory);
    }
    else if constexpr (std::is_constructible_v<Cmd, std::shared_ptr<ICommandProcessor>, std::shared_ptr<ITaskManager>>)
    {
        return std::make_shared<Probe<Cmd>>(env.processor, env.tasks);
    }
    else
    {
        return std::make_shared<Probe<Cmd>>(env.processor);
    }
}

// A row for command Cmd; `execute` calls its Execute with the row's arguments.
// `expected` is the argument list that the operation must reach, in order.
template <typename Cmd, typename Execute, typename... A>
Row Make(std::string feature, std::string name, std::string operation, std::tuple<A...> expected, Execute execute,
         std::function<void(Probe<Cmd>&, Env&)> prepare = nullptr)
{
    Row row;
    row.feature = std::move(feature);
    // Copied before the move on the next line empties name, so the order of these two lines
    // matters.
    row.logger = name;
    row.name = std::move(name);
    row.operation = std::move(operation);
    // Uses the same test that MakeProbe checks first, so a row is management exactly when its
    // probe is not given the client factory.
    row.management =
        !std::is_constructible_v<Cmd, std::shared_ptr<ICommandProcessor>, std::shared_ptr<IZarnUboSwitchClientFactory>>;
    // Captures expected by value. The pointer form of any_cast returns null on a type mismatch
    // instead of throwing, so a wrong argument type just fails the match.
    row.argumentsMatch = [expected](const std::any& recorded)
    {
        auto* sent = std::any_cast<std::tuple<A...>>(&recorded);
        return sent != nullptr && *sent == expected;
    };
    // Captures execute and prepare by value, because the row is copied into gtest's parameter list
    // and run later.
    row.run = [execute, prepare](Env& env)
    {
        auto command = MakeProbe<Cmd>(env);
        // prepare runs before the command is registered and executed, so any maker it installs is
        // in place before Execute.
        if (prepare)
        {
            prepare(*command, env);
        }
        // Registers the command with the suite's shared handler; at the end the test waits for the
        // handler's count to fall back to zero.
        env.handler->AddCommand(command);
        Outcome outcome;
        // Execute is called through Cmd&, and its returned result is stored on the heap as
        // Cmd::ResultType.
        outcome.result = std::make_unique<typename Cmd::ResultType>(execute(static_cast<Cmd&>(*command)));
        outcome.id = command->GetId();
        // Parsing the id as a Guid lets the test check that the parameters' ticket is this same
        // id.
        outcome.ticket = Guid::FromString(command->GetId());
        outcome.timeout = command->Cmd::CommandTimeout();
        outcome.domainName = Cmd::DomainCommandType::Name;
        // If the command never built a domain command, seen stays empty and the parameter fields
        // keep their defaults.
        if (command->seen)
        {
            outcome.paramsTicket = command->seen->Ticket;
            outcome.paramsHaveToken = command->seen->Header.Token.IsSet();
            if (outcome.paramsHaveToken)
            {
                // Read only after IsSet() was checked on the line above.
                outcome.paramsToken = command->seen->Header.Token.ThisRef();
            }
        }
        return outcome;
    };
    return row;
}

// Sample values: every row uses its own, so a swapped or reused field shows.
const std::string TokenText = "table-token";

// The only header that carries a token. Rows given `none` instead check that an unset token
// reaches the backend unchanged.
Header WithToken()
{
    Header header;
    header.Token = TokenText;
    return header;
}

// The shared samples, without the optional fields these rows never had.
using QorTest::Samples::Address;
using QorTest::Samples::File;
using QorTest::Samples::Flow;
using QorTest::Samples::IpConfig;
using QorTest::Samples::Prop;
using QorTest::Samples::Ptp;
using QorTest::Samples::Route;
using QorTest::Samples::SomeLldpConfig;
using QorTest::Samples::SomePrsParam;

// The safe settings of the local network operations: a private root, no programs.
Domain::Manager::NetworkSettings SafeNetwork(const Env& env)
{
    Domain::Manager::NetworkSettings settings;
    // Points the configuration root at the test's private directory, so files are read and written
    // under it.
    settings.augeasRoot = env.root.string();
    // Each command runs the program `true`, which does nothing and exits with success.
    settings.ifdownCommand = {"true"};
    settings.ifupCommand = {"true"};
    settings.rebootCommand = {"true"};
    return settings;
}

template <typename Cmd>
std::function<void(Probe<Cmd>&, Env&)> LocalNetwork()
{
    return [](Probe<Cmd>& probe, Env& env)
    {
        auto settings = SafeNetwork(env);
        // settings is captured by value, so it stays alive after the prepare step returns.
        probe.maker = [settings](const typename Cmd::ParamsType& params, DomainCallback&& callback)
        { return std::make_shared<typename Cmd::DomainCommandType>(params, std::move(callback), settings); };
    };
}

std::vector<Row> SwitchRows()
{
    const Header h = WithToken();
    const Header none;
    // eth5 comes before eth4, and eth4 appears twice, so the list must arrive unsorted and with
    // its duplicate.
    const Strings ifs = {"eth5", "eth4", "eth4"};
    // A negative VLAN id, shared by several rows below; each row checks that it arrives exactly as
    // given.
    const std::int16_t vid = -3;
    std::vector<Row> rows;

    // Config
    {
        // Built by casting a number, so it need not be a named enumerator; the row checks only
        // that it arrives unchanged.
        const ConfigType type = static_cast<ConfigType>(42);
        // The file list is answered as b then a, and the reply must keep that order and both
        // entries' flags.
        rows.push_back(Make<ListConfigFileCommand>("Config", "ListConfigFileCommand", "ListConfigFile", Args(h, type),
                                                   [=](auto& c) { return c.Execute(h, type); })
                           .Reads(&Domain::Manager::Commands::DomainListConfigFileCommandReply::Files,
                                  std::vector<ConfigFile>{File("b", true, false), File("a", false, false)}));
    }
    rows.push_back(Make<ResetConfigCommand>("Config", "ResetConfigCommand", "Reset", Args(h),
                                            [=](auto& c) { return c.Execute(h); }));
    {
        const ConfigFile f = File("load", false, false);
        rows.push_back(Make<LoadConfigCommand>("Config", "LoadConfigCommand", "LoadConfig", Args(h, f),
                                               [=](auto& c) { return c.Execute(h, f); }));
    }
    // Uses the header without a token, so the backend must record a header with no token set.
    rows.push_back(Make<LoadFactoryDefaultCommand>("Config", "LoadFactoryDefaultCommand", "LoadFactoryDefault",
                                                   Args(none), [=](auto& c) { return c.Execute(none); }));
    rows.push_back(Make<SaveRunningConfig2StartUpConfigCommand>("Config", "SaveRunningConfig2StartUpConfigCommand",
                                                                "SaveRunningConfig2StartUpConfig", Args(h),
                                                                [=](auto& c) { return c.Execute(h); }));
    {
        const ConfigFile f = File("backup", true, false);
        rows.push_back(Make<BackupRunningConfigCommand>("Config", "BackupRunningConfigCommand", "BackupRunningConfig",
                                                        Args(h, f), [=](auto& c) { return c.Execute(h, f); }));
    }
    {
        const ConfigFile f = File("commented", true, false);
        rows.push_back(Make<SetConfigCommentCommand>("Config", "SetConfigCommentCommand", "SetConfigComment",
                                                     Args(h, f), [=](auto& c) { return c.Execute(h, f); }));
    }
    {
        // A file with an empty name, which must still reach the backend as given.
        const ConfigFile f = File("", false, false);
        rows.push_back(Make<GetConfigCommentCommand>("Config", "GetConfigCommentCommand", "GetConfigComment",
                                                     Args(h, f), [=](auto& c) { return c.Execute(h, f); })
                           .Reads(&Domain::Manager::Commands::DomainGetConfigCommentCommandReply::Comment,
                                  std::string("a comment")));
    }
    rows.push_back(
        Make<GetCurrentConfigCommand>("Config", "GetCurrentConfigCommand", "GetCurrentConfig", Args(h),
                                      [=](auto& c) { return c.Execute(h); })
            .Reads(&Domain::Manager::Commands::DomainGetCurrentConfigCommandReply::File, File("current", true, false)));
    {
        const ConfigFile src = File("from", true, false);
        const ConfigFile dst = File("to", false, false);
        rows.push_back(Make<CopyConfigCommand>("Config", "CopyConfigCommand", "CopyConfig", Args(h, src, dst),
                                               [=](auto& c) { return c.Execute(h, src, dst); }));
        // Source and destination are swapped compared with CopyConfig, so a command that mixes up
        // its two files fails one of these two rows.
        rows.push_back(Make<RenameConfigCommand>("Config", "RenameConfigCommand", "RenameConfig", Args(h, dst, src),
                                                 [=](auto& c) { return c.Execute(h, dst, src); }));
    }
    {
        const ConfigFile f = File("gone", true, false);
        rows.push_back(Make<DeleteConfigCommand>("Config", "DeleteConfigCommand", "DeleteConfig", Args(h, f),
                                                 [=](auto& c) { return c.Execute(h, f); }));
    }

    // GeneralPurpose
    {
        const ModuleVersion module = static_cast<ModuleVersion>(7);
        rows.push_back(
            Make<GetVersionCommand>("GeneralPurpose", "GetVersionCommand", "GetVersion", Args(h, module),
                                    [=](auto& c) { return c.Execute(h, module); })
                .Reads(&Domain::Manager::Commands::DomainGetVersionCommandReply::Version, std::string("1.2.3")));
    }
    rows.push_back(
        Make<GetUniqueIdCommand>("GeneralPurpose", "GetUniqueIdCommand", "GetUniqueId", Args(h),
                                 [=](auto& c) { return c.Execute(h); })
            .Reads(&Domain::Manager::Commands::DomainGetUniqueIdCommandReply::UniqueId, std::string("uid-77")));
    {
        // The path contains a space, which must survive unchanged.
        const std::string path = "/tmp/update file.img";
        // Expects the header, the path and true. The true comes from FakeBoardUpdaterFactory's
        // comparison, so it shows the command handed over its own client factory.
        rows.push_back(Make<BoardUpdaterCommand>("GeneralPurpose", "BoardUpdaterCommand", "BoardUpdater",
                                                 Args(none, path, true), [=](auto& c) { return c.Execute(none, path); })
                           .Logger("InstallFirmwareCommand")
                           .Timeout(90000));
    }
    rows.push_back(Make<RebootCommand>("GeneralPurpose", "RebootCommand", "Reboot", Args(h),
                                       [=](auto& c) { return c.Execute(h); }));
    rows.push_back(Make<DumpCurrentConfigToLogCommand>("GeneralPurpose", "DumpCurrentConfigToLogCommand",
                                                       "DumpCurrentConfigToLog", Args(h),
                                                       [=](auto& c) { return c.Execute(h); }));
    rows.push_back(Make<DumpCurrentConfigCommand>("GeneralPurpose", "DumpCurrentConfigCommand", "DumpCurrentConfig",
                                                  Args(h), [=](auto& c) { return c.Execute(h); })
                       .Reads(&Domain::Manager::Commands::DomainDumpCurrentConfigCommandReply::CurrentConfig,
                              std::string("line 1\nline 2")));
    // A negative 64-bit value must come back unchanged through the reply.
    rows.push_back(
        Make<GetUserFlagsCommand>("GeneralPurpose", "GetUserFlagsCommand", "GetUserFlags", Args(h),
                                  [=](auto& c) { return c.Execute(h); })
            .Reads(&Domain::Manager::Commands::DomainGetUserFlagsCommandReply::Flags, std::int64_t(-1234567890123)));
    {
        const std::int64_t flags = 0x7000000000000001;
        // Another of the rows whose command has a 90000 time-out rather than the default.
        rows.push_back(Make<SetUserFlagsCommand>("GeneralPurpose", "SetUserFlagsCommand", "SetUserFlags",
                                                 Args(h, flags), [=](auto& c) { return c.Execute(h, flags); })
                           .Timeout(90000));
    }

    // HwMonitoring
    rows.push_back(Make<CageTemperaturesCommand>("HwMonitoring", "CageTemperaturesCommand", "CageTemperatures", Args(h),
                                                 [=](auto& c) { return c.Execute(h); })
                       .Reads(&Domain::Manager::Commands::DomainCageTemperaturesCommandReply::Temperatures,
                              std::vector<std::int32_t>{41, -5, 41}));
    rows.push_back(
        Make<FanSpeedCommand>("HwMonitoring", "FanSpeedCommand", "FanSpeed", Args(h),
                              [=](auto& c) { return c.Execute(h); })
            .Reads(&Domain::Manager::Commands::DomainFanSpeedCommandReply::Speeds, std::vector<std::int32_t>{3000, 0}));
    {
        Voltages v;
        // Only two fields are set; the rest keep their defaults, and the whole structure must
        // still compare equal.
        v._1_8V = 1800;
        v._12V = -12000;
        rows.push_back(Make<PSUVoltageCommand>("HwMonitoring", "PSUVoltageCommand", "PSUVoltage", Args(h),
                                               [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainPSUVoltageCommandReply::PsuVoltages, v));
    }
    rows.push_back(Make<PicVersionCommand>("HwMonitoring", "PicVersionCommand", "PicVersion", Args(h),
                                           [=](auto& c) { return c.Execute(h); })
                       .Reads(&Domain::Manager::Commands::DomainPicVersionCommandReply::Version, std::string("pic 9")));
    {
        HwInfo info;
        info.BoardSN = 12;
        info.UniqueWWN = -9;
        info.Description = "board";
        rows.push_back(Make<BoardInfoCommand>("HwMonitoring", "BoardInfoCommand", "BoardInfo", Args(h),
                                              [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainBoardInfoCommandReply::Board, info));
    }
    {
        SystemTemperatures t;
        t.S1 = 1;
        t.Avg = -40;
        rows.push_back(Make<SystemTemperaturesCommand>("HwMonitoring", "SystemTemperaturesCommand",
                                                       "SystemTemperatures", Args(h),
                                                       [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainSystemTemperaturesCommandReply::Temperatures, t));
    }
    {
        CageInfo cage;
        cage.Number = 3;
        cage.Present = true;
        cage.Vendor = "acme";
        rows.push_back(Make<CageStatusCommand>("HwMonitoring", "CageStatusCommand", "CageStatus", Args(h),
                                               [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainCageStatusCommandReply::Cages,
                                  std::vector<CageInfo>{cage, cage}));
    }

    // Ethernet
    {
        EthConfig config;
        config.Mode = EthMode::SGMII;
        // A negative number cast to the speed enum, checked only for arriving unchanged.
        config.Speed = static_cast<EthSpeed>(-3);
        rows.push_back(Make<ConfigureEthCommand>("Ethernet", "ConfigureEthCommand", "ConfigureEth",
                                                 Args(h, config, ifs),
                                                 [=](auto& c) { return c.Execute(h, config, ifs); }));
        EthInfo info;
        info.EthName = "eth1";
        info.NbPhys = -2;
        // Two infos are answered, the second one default-built, and the reply must keep both.
        rows.push_back(Make<GetEthInfoCommand>("Ethernet", "GetEthInfoCommand", "GetEthInfo", Args(h, ifs),
                                               [=](auto& c) { return c.Execute(h, ifs); })
                           .Reads(&Domain::Manager::Commands::DomainGetEthInfoCommandReply::EthInfos,
                                  std::vector<EthInfo>{info, EthInfo()}));
        HwDesc desc;
        desc.Port = -128;
        desc.NbSubPort = 4;
        // -128 is the smallest std::int8_t value; it shows only if the field's value is preserved.
        rows.push_back(Make<GetHardwareDescCommand>("Ethernet", "GetHardwareDescCommand", "GetHardwareDesc", Args(h),
                                                    [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetHardwareDescCommandReply::HwDescs,
                                  std::vector<HwDesc>{desc}));
    }

    // Interfaces
    rows.push_back(Make<GetIfListCommand>("Interfaces", "GetIfListCommand", "GetIfList", Args(h),
                                          [=](auto& c) { return c.Execute(h); })
                       .Reads(&Domain::Manager::Commands::DomainGetIfListCommandReply::IfList, Strings{"b", "a"}));
    {
        IfInfo info;
        info.Status = IfStatus::Enabled;
        info.Vid = vid;
        info.Vlan = {1, -1};
        // eth4 maps to a default-built info, and the reply must keep that entry as well.
        rows.push_back(Make<GetIfInfoCommand>("Interfaces", "GetIfInfoCommand", "GetIfInfo", Args(h, ifs),
                                              [=](auto& c) { return c.Execute(h, ifs); })
                           .Reads(&Domain::Manager::Commands::DomainGetIfInfoCommandReply::IfInfos,
                                  std::map<std::string, IfInfo>{{"eth5", info}, {"eth4", IfInfo()}}));
        EthCnt cnt;
        cnt.EthName = "eth5";
        cnt.NbOfBadOctetsReceived = -1;
        // The same counter appears twice under one interface, so duplicates inside a list must
        // survive.
        rows.push_back(Make<GetEthCntCommand>("Interfaces", "GetEthCntCommand", "GetEthCnt", Args(h, ifs),
                                              [=](auto& c) { return c.Execute(h, ifs); })
                           .Reads(&Domain::Manager::Commands::DomainGetEthCntCommandReply::EthCnts,
                                  std::map<std::string, std::vector<EthCnt>>{{"eth5", {cnt, cnt}}}));
        EthStat stat;
        stat.EthName = "eth4";
        stat.RxSpeed = 10;
        // The key x maps to an empty list, which must survive as an entry of its own.
        rows.push_back(Make<GetEthStatsCommand>("Interfaces", "GetEthStatsCommand", "GetEthStats", Args(h, ifs),
                                                [=](auto& c) { return c.Execute(h, ifs); })
                           .Reads(&Domain::Manager::Commands::DomainGetEthStatsCommandReply::EthStats,
                                  std::map<std::string, std::vector<EthStat>>{{"eth4", {stat}}, {"x", {}}}));
    }
    rows.push_back(Make<GetMainMacAddrCommand>("Interfaces", "GetMainMacAddrCommand", "GetMainMacAddr", Args(h),
                                               [=](auto& c) { return c.Execute(h); })
                       .Reads(&Domain::Manager::Commands::DomainGetMainMacAddrCommandReply::MainMacAddr,
                              std::string("00:11:22:33:44:55")));
    // eth4 maps to an empty string, and the reply must keep that key with its empty value.
    rows.push_back(Make<GetMacAddrCommand>("Interfaces", "GetMacAddrCommand", "GetMacAddr", Args(h, ifs),
                                           [=](auto& c) { return c.Execute(h, ifs); })
                       .Reads(&Domain::Manager::Commands::DomainGetMacAddrCommandReply::MacAddrs,
                              std::map<std::string, std::string>{{"eth5", "aa"}, {"eth4", ""}}));
    {
        const std::string name = "eth7";
        const std::string description = "uplink";
        rows.push_back(Make<SetIfDescriptionCommand>("Interfaces", "SetIfDescriptionCommand", "SetIfDescription",
                                                     Args(h, name, description),
                                                     [=](auto& c) { return c.Execute(h, name, description); }));
        // Built by casting 9 to IfStatus, so it need not be a named status.
        const IfStatus status = static_cast<IfStatus>(9);
        rows.push_back(Make<SetIfStatusCommand>("Interfaces", "SetIfStatusCommand", "SetIfStatus", Args(h, ifs, status),
                                                [=](auto& c) { return c.Execute(h, ifs, status); }));
        // The three operations over (interfaces, VLAN id) differ only in the call they reach.
        rows.push_back(Make<SetVIDCommand>("Interfaces", "SetVIDCommand", "SetVID", Args(h, ifs, vid),
                                           [=](auto& c) { return c.Execute(h, ifs, vid); }));
        // A VLAN id different from vid, so AddToVlan cannot pass if it sends the shared value
        // instead.
        const std::int16_t other = 4095;
        rows.push_back(Make<AddToVlanCommand>("Interfaces", "AddToVlanCommand", "AddToVlan", Args(h, ifs, other),
                                              [=](auto& c) { return c.Execute(h, ifs, other); }));
        // Zero, sent with the header that has no token.
        const std::int16_t third = 0;
        rows.push_back(Make<RemoveFromVlanCommand>("Interfaces", "RemoveFromVlanCommand", "RemoveFromVlan",
                                                   Args(none, ifs, third),
                                                   [=](auto& c) { return c.Execute(none, ifs, third); }));
        const IfIpConfig config = IpConfig(true);
        rows.push_back(Make<SetIpConfigCommand>("Interfaces", "SetIpConfigCommand", "SetIpConfig",
                                                Args(h, name, config),
                                                [=](auto& c) { return c.Execute(h, name, config); }));
    }
    rows.push_back(Make<DeleteIfsCommand>("Interfaces", "DeleteIfsCommand", "DeleteIfs", Args(h, ifs),
                                          [=](auto& c) { return c.Execute(h, ifs); }));
    rows.push_back(Make<DeleteAllIfsCommand>("Interfaces", "DeleteAllIfsCommand", "DeleteAllIfs", Args(h),
                                             [=](auto& c) { return c.Execute(h); }));

    // LinkAggregation, LLDP, VirtualInterfaces
    {
        const std::string lag = "lag1";
        rows.push_back(Make<ConfigureLagCommand>("LinkAggregation", "ConfigureLagCommand", "ConfigureLag",
                                                 Args(h, lag, ifs), [=](auto& c) { return c.Execute(h, lag, ifs); }));
        const LldpConfig config = SomeLldpConfig();
        // This command logs under SetLldpInfoCommand rather than its own name.
        rows.push_back(Make<SetLldpConfigCommand>("LLDP", "SetLldpConfigCommand", "SetLldpConfig", Args(h, config),
                                                  [=](auto& c) { return c.Execute(h, config); })
                           .Logger("SetLldpInfoCommand"));
        rows.push_back(Make<GetLldpConfigCommand>("LLDP", "GetLldpConfigCommand", "GetLldpConfig", Args(h),
                                                  [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetLldpConfigCommandReply::Config, config));
        LldpInfo info;
        info.IfName = "eth1";
        // One TLV key is negative and one value is empty, and both must come back as given.
        info.Tlv = {{std::int8_t(-1), "neg"}, {std::int8_t(5), ""}};
        rows.push_back(Make<GetLldpInfoCommand>("LLDP", "GetLldpInfoCommand", "GetLldpInfo", Args(h),
                                                [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetLldpInfoCommandReply::LldpInfos,
                                  std::vector<LldpInfo>{info}));
        const std::string vi = "vi.12";
        const IfIpConfig ip = IpConfig(false);
        // The VI name, IP config and VLAN id are all passed, in this order.
        rows.push_back(Make<ConfigureVICommand>("VirtualInterfaces", "ConfigureVICommand", "ConfigureVI",
                                                Args(h, vi, ip, vid),
                                                [=](auto& c) { return c.Execute(h, vi, ip, vid); }));
    }

    // Vlan
    {
        const std::int16_t id = 100;
        const VlanProp with = Prop(true);
        const VlanProp without = Prop(false);
        rows.push_back(Make<AddVlanCommand>("Vlan", "AddVlanCommand", "AddVlan", Args(h, id, with),
                                            [=](auto& c) { return c.Execute(h, id, with); }));
        rows.push_back(Make<SetVlanPropertiesCommand>("Vlan", "SetVlanPropertiesCommand", "SetVlanProperties",
                                                      Args(h, vid, without),
                                                      [=](auto& c) { return c.Execute(h, vid, without); }));
        // A negative id and a repeated 3: the list must arrive with both unchanged.
        const std::vector<std::int16_t> ids = {3, -1, 3};
        rows.push_back(Make<DeleteVlansCommand>("Vlan", "DeleteVlansCommand", "DeleteVlans", Args(h, ids),
                                                [=](auto& c) { return c.Execute(h, ids); }));
        rows.push_back(Make<DeleteAllVlansCommand>("Vlan", "DeleteAllVlansCommand", "DeleteAllVlans", Args(h),
                                                   [=](auto& c) { return c.Execute(h); }));
        VlanDesc desc;
        desc.VlanId = id;
        desc.VlanProperties = with;
        desc.IfList = {"eth1"};
        rows.push_back(Make<GetVlanDescCommand>("Vlan", "GetVlanDescCommand", "GetVlanDesc", Args(h),
                                                [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetVlanDescCommandReply::VlanDescs,
                                  std::vector<VlanDesc>{desc, VlanDesc()}));
    }

    // McRoute: keep-alive and deletion by owner take the same list.
    {
        const McRoute route = Route("10.0.0.5", true);
        const std::string user = "user-1";
        // Together with ttl, these are the only two values passed after the route and user, so
        // their order in Args must match Execute.
        const bool persistent = true;
        // A negative ttl, unlike the Natting row, which uses 32767.
        const std::int16_t ttl = -60;
        const Strings users = {"u2", "u1"};
        rows.push_back(Make<AddRouteCommand>("McRoute", "AddRouteCommand", "AddRoute",
                                             Args(h, route, user, persistent, ttl),
                                             [=](auto& c) { return c.Execute(h, route, user, persistent, ttl); }));
        rows.push_back(Make<KeepAliveCommand>("McRoute", "KeepAliveCommand", "KeepAlive", Args(h, users),
                                              [=](auto& c) { return c.Execute(h, users); }));
        const std::string description = "studio B";
        // Only the route's Key is passed, not the whole route.
        rows.push_back(Make<SetRouteDescriptionCommand>("McRoute", "SetRouteDescriptionCommand", "SetRouteDescription",
                                                        Args(h, route.Key, description),
                                                        [=](auto& c) { return c.Execute(h, route.Key, description); }));
        // Another route is placed before the first one; GetAllRoutes answers with this same list.
        const std::vector<McRoute> routes = {Route("10.0.0.6", false), route};
        rows.push_back(Make<DeleteByRouteCommand>("McRoute", "DeleteByRouteCommand", "DeleteByRoute",
                                                  Args(h, routes, user),
                                                  [=](auto& c) { return c.Execute(h, routes, user); }));
        // Takes the same users list as KeepAlive, but with the header that has no token.
        rows.push_back(Make<DeleteByUserIdCommand>("McRoute", "DeleteByUserIdCommand", "DeleteByUserId",
                                                   Args(none, users), [=](auto& c) { return c.Execute(none, users); }));
        rows.push_back(Make<DeleteAllRoutesCommand>("McRoute", "DeleteAllRoutesCommand", "DeleteAllRoutes", Args(h),
                                                    [=](auto& c) { return c.Execute(h); }));
        rows.push_back(Make<GetAllRoutesCommand>("McRoute", "GetAllRoutesCommand", "GetAllRoutes", Args(h),
                                                 [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetAllRoutesCommandReply::Routes, routes));
    }

    // Mirroring
    {
        MirroringSession session;
        session.name = "m1";
        session.source = "eth1";
        // Three distinct names, so a swapped source and destination would not compare equal.
        session.destination = "eth2";
        rows.push_back(Make<AddMirroringSessionCommand>("Mirroring", "AddMirroringSessionCommand",
                                                        "AddMirroringSession", Args(h, session),
                                                        [=](auto& c) { return c.Execute(h, session); }));
        const std::string name = "m2";
        rows.push_back(Make<DeleteMirroringSessionCommand>("Mirroring", "DeleteMirroringSessionCommand",
                                                           "DeleteMirroringSession", Args(h, name),
                                                           [=](auto& c) { return c.Execute(h, name); }));
        rows.push_back(Make<DeleteAllMirroringSessionsCommand>("Mirroring", "DeleteAllMirroringSessionsCommand",
                                                               "DeleteAllMirroringSessions", Args(h),
                                                               [=](auto& c) { return c.Execute(h); }));
        rows.push_back(Make<GetAllMirroringSessionsCommand>("Mirroring", "GetAllMirroringSessionsCommand",
                                                            "GetAllMirroringSessions", Args(h),
                                                            [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetAllMirroringSessionsCommandReply::Sessions,
                                  std::vector<MirroringSession>{session}));
    }

    // Natting
    {
        Nat nat;
        nat.Name = "nat1";
        nat.PublicInterface = "eth9";
        // A negative inner VLAN id, checked for arriving unchanged.
        nat.InnerVlanId = -2;
        rows.push_back(Make<AddNattingCommand>("Natting", "AddNattingCommand", "AddNatting", Args(h, nat),
                                               [=](auto& c) { return c.Execute(h, nat); }));
        const std::string natName = "nat2";
        rows.push_back(Make<DeleteNattingCommand>("Natting", "DeleteNattingCommand", "DeleteNatting", Args(h, natName),
                                                  [=](auto& c) { return c.Execute(h, natName); }));
        // Built from a direction cast from 1, with different flags from the second flow below.
        const NatFlow flow = Flow(static_cast<FlowDirection>(1), true, false);
        const std::string user = "owner";
        const bool persistent = false;
        // 32767 is the largest std::int16_t value.
        const std::int16_t ttl = 32767;
        rows.push_back(Make<AddFlowCommand>("Natting", "AddFlowCommand", "AddFlow",
                                            Args(h, flow, user, persistent, ttl),
                                            [=](auto& c) { return c.Execute(h, flow, user, persistent, ttl); }));
        const std::vector<NatFlow> flows = {flow, Flow(static_cast<FlowDirection>(0), false, false)};
        rows.push_back(Make<DeleteNattingByFlowCommand>("Natting", "DeleteNattingByFlowCommand", "DeleteNattingByFlow",
                                                        Args(h, flows, user),
                                                        [=](auto& c) { return c.Execute(h, flows, user); }));
        const Strings users = {"o1", "o2"};
        rows.push_back(Make<DeleteNattingByUserIdCommand>("Natting", "DeleteNattingByUserIdCommand",
                                                          "DeleteNattingByUserId", Args(h, users),
                                                          [=](auto& c) { return c.Execute(h, users); }));
        rows.push_back(Make<DeleteAllFlowsCommand>("Natting", "DeleteAllFlowsCommand", "DeleteAllFlows", Args(h),
                                                   [=](auto& c) { return c.Execute(h); }));
        rows.push_back(Make<DeleteAllNattingCommand>("Natting", "DeleteAllNattingCommand", "DeleteAllNatting", Args(h),
                                                     [=](auto& c) { return c.Execute(h); }));
        // Takes the same users as DeleteNattingByUserId, but with the header that has no token.
        rows.push_back(Make<KeepNattingAliveCommand>("Natting", "KeepNattingAliveCommand", "KeepNattingAlive",
                                                     Args(none, users),
                                                     [=](auto& c) { return c.Execute(none, users); }));
        // The reply nests the added NAT and the flow list, so the check covers both nested fields.
        NattingInfo infos;
        infos.Nats = {nat};
        infos.Flows = flows;
        rows.push_back(Make<GetNattingInfosCommand>("Natting", "GetNattingInfosCommand", "GetNattingInfos", Args(h),
                                                    [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetNattingInfosCommandReply::Infos, infos));
    }

    // ProtectionSwitching
    {
        const std::string prs = "prs1";
        const std::string primary = "eth1";
        const std::string secondary = "eth2";
        rows.push_back(Make<ConfigurePrsCommand>("ProtectionSwitching", "ConfigurePrsCommand", "ConfigurePrs",
                                                 Args(h, prs, primary, secondary),
                                                 [=](auto& c) { return c.Execute(h, prs, primary, secondary); }));
        const Strings list = {"prs2", "prs1"};
        const PrsParam param = SomePrsParam(false);
        // Both the names and the parameter must arrive in the order given.
        rows.push_back(Make<SetPrsParamCommand>("ProtectionSwitching", "SetPrsParamCommand", "SetPrsParam",
                                                Args(h, list, param),
                                                [=](auto& c) { return c.Execute(h, list, param); }));
        rows.push_back(Make<GetPrsParamCommand>("ProtectionSwitching", "GetPrsParamCommand", "GetPrsParam",
                                                Args(h, list), [=](auto& c) { return c.Execute(h, list); })
                           .Reads(&Domain::Manager::Commands::DomainGetPrsParamCommandReply::PrsParams,
                                  std::map<std::string, PrsParam>{{"prs2", param}, {"prs1", PrsParam()}}));
        rows.push_back(Make<GetPrsStatusCommand>("ProtectionSwitching", "GetPrsStatusCommand", "GetPrsStatus",
                                                 Args(h, list), [=](auto& c) { return c.Execute(h, list); })
                           .Reads(&Domain::Manager::Commands::DomainGetPrsStatusCommandReply::PrsStates,
                                  std::map<std::string, PrsState>{{"prs2", PrsState::ResetState},
                                                                  {"prs1", static_cast<PrsState>(-7)}}));
        const PrsPath path = PrsPath::Secondary;
        rows.push_back(Make<ForcePrsPathCommand>("ProtectionSwitching", "ForcePrsPathCommand", "ForcePrsPath",
                                                 Args(h, list, path),
                                                 [=](auto& c) { return c.Execute(h, list, path); }));
        rows.push_back(Make<ResetPrsCommand>("ProtectionSwitching", "ResetPrsCommand", "ResetPrs", Args(h, list),
                                             [=](auto& c) { return c.Execute(h, list); }));
    }

    // PTP: adding and removing interfaces take the same arguments.
    {
        // -128 is the smallest std::int8_t value.
        const PTPConfig config = Ptp(-128, true, false);
        rows.push_back(Make<SetPTPConfigCommand>("PTP", "SetPTPConfigCommand", "SetPTPConfig", Args(h, config),
                                                 [=](auto& c) { return c.Execute(h, config); }));
        // 127 is the largest std::int8_t value.
        const std::int8_t domain = 127;
        rows.push_back(Make<AddInterfacesCommand>("PTP", "AddInterfacesCommand", "AddInterfaces", Args(h, domain, ifs),
                                                  [=](auto& c) { return c.Execute(h, domain, ifs); }));
        // Same arguments as AddInterfaces; only the recorded operation tells them apart.
        rows.push_back(Make<RemoveInterfacesCommand>("PTP", "RemoveInterfacesCommand", "RemoveInterfaces",
                                                     Args(h, domain, ifs),
                                                     [=](auto& c) { return c.Execute(h, domain, ifs); }));
        const std::int8_t gone = -1;
        rows.push_back(Make<DelPTPConfigCommand>("PTP", "DelPTPConfigCommand", "DelPTPConfig", Args(h, gone),
                                                 [=](auto& c) { return c.Execute(h, gone); }));
        rows.push_back(Make<GetPTPConfigCommand>("PTP", "GetPTPConfigCommand", "GetPTPConfig", Args(h),
                                                 [=](auto& c) { return c.Execute(h); })
                           .Reads(&Domain::Manager::Commands::DomainGetPTPConfigCommandReply::PTPConfigs,
                                  std::vector<PTPConfig>{config, Ptp(0, false, false)}));
    }
    return rows;
}

std::vector<Row> ManagementRows()
{
    using Domain::Manager::Commands::DomainGetTaskCommandReply;
    std::vector<Row> rows;
    // The task commands reach the task engine; its record comes back converted.
    auto taskIs = [](const auto& reply) { return !reply.Task.Name.empty(); };
    {
        const TargetLocation target = TargetLocation::LocalStorage;
        // Expects AddTask with only the name ExtractLog; the target passed to Execute is not among
        // the recorded arguments.
        rows.push_back(Make<ExtractLogCommand>("Management", "ExtractLogCommand", "AddTask",
                                               Args(std::string("ExtractLog")),
                                               [=](auto& c) { return c.Execute(target); })
                           .Holds<Domain::Manager::Commands::DomainExtractLogCommandReply>(taskIs));
    }
    rows.push_back(Make<GetTaskIdsCommand>("Management", "GetTaskIdsCommand", "GetTaskIds", Args(),
                                           [](auto& c) { return c.Execute(); })
                       .Holds<Domain::Manager::Commands::DomainGetTaskIdsCommandReply>(
                           [](const auto& reply) { return reply.TaskIds.size() == 2; }));
    {
        const Guid id = Guid::Generate();
        rows.push_back(Make<GetTaskCommand>("Management", "GetTaskCommand", "GetTask", Args(id),
                                            [=](auto& c) { return c.Execute(id); })
                           .Holds<DomainGetTaskCommandReply>(taskIs));
        // The Remove action must reach RemoveTask with the same id.
        rows.push_back(Make<SetTaskActionCommand>("Management", "SetTaskActionCommand", "RemoveTask", Args(id),
                                                  [=](auto& c) { return c.Execute(id, TaskAction::Remove); })
                           .Holds<Domain::Manager::Commands::DomainSetTaskActionCommandReply>(taskIs));
        // The same command with the Cancel action. The suffix gives the two rows distinct test
        // names, and the log-path check cuts the name at the space.
        Row cancel = Make<SetTaskActionCommand>("Management", "SetTaskActionCommand", "CancelTask", Args(id),
                                                [=](auto& c) { return c.Execute(id, TaskAction::Cancel); });
        cancel.name += " (Cancel)";
        rows.push_back(cancel);
    }
    // The network operations are local: run against a private root.
    auto local = [](Row row)
    {
        row.operation.clear();
        row.mustSucceed = false;
        return row;
    };
    {
        const IPAddress address = Address("192.168.10.2", false);
        rows.push_back(local(Make<SetIpAddressCommand>(
            "Management", "SetIpAddressCommand", "", Args(), [=](auto& c) { return c.Execute(address); },
            LocalNetwork<SetIpAddressCommand>())));
        rows.push_back(local(Make<GetIpAddressCommand>(
            "Management", "GetIpAddressCommand", "", Args(), [](auto& c) { return c.Execute(); },
            LocalNetwork<GetIpAddressCommand>())));
        rows.push_back(local(Make<RestartNetworkCommand>(
            "Management", "RestartNetworkCommand", "", Args(), [](auto& c) { return c.Execute(); },
            LocalNetwork<RestartNetworkCommand>())));
        // An empty host name. With the status unchecked, this row checks registration, id, ticket,
        // time-out, the empty error key and the log line.
        const std::string hostname = "";
        rows.push_back(local(Make<SetHostnameCommand>(
            "Management", "SetHostnameCommand", "", Args(), [=](auto& c) { return c.Execute(hostname); },
            LocalNetwork<SetHostnameCommand>())));
        // The host name comes back from the private root's own hostname file.
        Row getHostname = local(Make<GetHostnameCommand>(
            "Management", "GetHostnameCommand", "", Args(), [](auto& c) { return c.Execute(); },
            LocalNetwork<GetHostnameCommand>()));
        // Set back after local() cleared it, because reading the host name from the private root
        // must succeed.
        getHostname.mustSucceed = true;
        // table-host is the text the test body writes to etc/hostname under the root.
        getHostname.Holds<Domain::Manager::Commands::DomainGetHostnameCommandReply>(
            [](const auto& reply) { return reply.Hostname == "table-host"; });
        rows.push_back(getHostname);
    }
    return rows;
}

std::vector<Row> AllRows()
{
    auto rows = SwitchRows();
    auto management = ManagementRows();
    // Management rows come after the switch rows.
    rows.insert(rows.end(), management.begin(), management.end());
    return rows;
}

// One processor and one handler serve the whole suite and every row. Each test makes its own
// backend, factories and root directory.
class BusinessCommandTable : public ::testing::TestWithParam<Row>
{
protected:
    static void SetUpTestSuite()
    {
        // Called before any command runs, so the recorder exists before the first row logs.
        RecordedLogs::Instance();
        s_processor = std::make_shared<Domain::Manager::CommandProcessor>();
        s_handler = std::make_unique<CommandHandler>();
    }
    static void TearDownTestSuite()
    {
        s_processor.reset();
        s_handler.reset();
        // Clears the factory each test installs, because it refers to that test's backend, which
        // no longer exists.
        Domain::Manager::ApplianceServices::SetBoardUpdaterFactory(nullptr);
    }

    static std::shared_ptr<Domain::Manager::CommandProcessor> s_processor;
    static std::unique_ptr<CommandHandler> s_handler;
};

std::shared_ptr<Domain::Manager::CommandProcessor> BusinessCommandTable::s_processor;
std::unique_ptr<CommandHandler> BusinessCommandTable::s_handler;

TEST_P(BusinessCommandTable, ReachesItsOperationWithItsArgumentsAndReturnsItsData)
{
    const Row& row = GetParam();
    FakeBackend backend;
    // Only rows that set a result change the backend's answer.
    if (row.backendResult.has_value())
    {
        backend.SetResult(row.backendResult);
    }
    Env env;
    env.processor = s_processor;
    env.handler = s_handler.get();
    env.backend = &backend;
    env.factory = std::make_shared<FakeClientFactory>(backend);
    env.tasks = std::make_shared<FakeTaskManager>(backend);
    // The root is named after the process id, so separate test processes use separate directories.
    env.root = std::filesystem::path(QOR_TEST_BINARY_DIR) / ("business-root-" + std::to_string(::getpid()));
    std::filesystem::create_directories(env.root / "etc" / "network");
    // The temporary stream writes and closes within this statement, so the file is complete before
    // the row runs.
    std::ofstream(env.root / "etc" / "hostname") << "table-host\n";
    // Installed for each test, because the factory refers to this test's backend and client
    // factory.
    Domain::Manager::ApplianceServices::SetBoardUpdaterFactory(
        std::make_shared<FakeBoardUpdaterFactory>(backend, env.factory));

    const Outcome outcome = row.run(env);
    const CommandResult& result = *outcome.result;

    // The result carries the same id that the command reports.
    EXPECT_EQ(result.CommandId, outcome.id);
    // The parameters' ticket must be the command's id parsed as a Guid.
    EXPECT_EQ(outcome.paramsTicket, outcome.ticket);
    EXPECT_EQ(outcome.timeout, row.timeout);
    if (row.mustSucceed)
    {
        // The status must be 2; on a mismatch the aggregated error is printed.
        EXPECT_EQ(result.CurrentStatus(), 2) << result.AggregateError();
    }
    // Checked on every row, the local ones included.
    EXPECT_TRUE(result.Error.Key.empty());

    // The token travels with the switch operations; the management ones carry none.
    if (row.management)
    {
        EXPECT_FALSE(outcome.paramsHaveToken);
    }

    // The record is read once, after the run; the loop then looks at every call in order.
    const auto calls = backend.Calls();
    if (row.operation.empty())
    {
        // Local rows must leave the backend untouched.
        EXPECT_TRUE(calls.empty());
    }
    else
    {
        std::vector<std::string> operations;
        bool matched = false;
        for (const auto& call : calls)
        {
            operations.push_back(call.operation);
            if (call.operation == row.operation)
            {
                // A second call to the row's operation fails the row, even when its arguments
                // match.
                EXPECT_FALSE(matched) << "called twice";
                matched = true;
                EXPECT_TRUE(row.argumentsMatch(call.arguments)) << "arguments of " << row.operation;
            }
        }
        // On failure, lists every operation that was reached, in call order.
        EXPECT_TRUE(matched) << "not reached: " << row.operation
                             << "; reached: " << ::testing::PrintToString(operations);
    }
    if (row.data)
    {
        EXPECT_TRUE(row.data(result)) << "the reply's data is not what came back";
    }

    // The log line names the domain command and the ticket. Exactly one such line must appear
    // under the row's logger.
    const std::string add = "Add: " + outcome.domainName + " to CommandProcessor with Ticket " + outcome.id;
    const auto lines = RecordedLogs::Instance().Find(row.logger, add);
    ASSERT_EQ(lines.size(), 1u) << "no line under the logger " << row.logger;
    // The line's source file must be Commands/<feature>/<name>.cpp, with the name cut at its first
    // space, so "SetTaskActionCommand (Cancel)" maps to SetTaskActionCommand.cpp.
    EXPECT_TRUE(
        EndsWith(lines[0].file, "/Commands/" + row.feature + "/" + row.name.substr(0, row.name.find(' ')) + ".cpp"))
        << lines[0].file;

    // Waits until the handler has dropped the command, so the next row starts with none
    // registered.
    EXPECT_TRUE(WaitUntil([] { return s_handler->RegisteredCommands() == 0; }));
    // Removes the private root created at the start of this test.
    std::filesystem::remove_all(env.root);
}

// The rows are built once, when the suite is registered, and each row becomes one test.
INSTANTIATE_TEST_SUITE_P(EveryCommand, BusinessCommandTable, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<Row>& info)
                         {
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 // Every character that is not a letter or digit becomes an
                                 // underscore, as gtest test names need; "SetTaskActionCommand
                                 // (Cancel)" becomes SetTaskActionCommand__Cancel_.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                 {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
