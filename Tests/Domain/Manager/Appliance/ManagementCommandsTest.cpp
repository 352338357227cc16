#include <gtest/gtest.h>

#include "ApplianceTestSupport.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainExtractLogCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetHostnameCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetIpAddressCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskIdsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainRestartNetworkCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetHostnameCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetIpAddressCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetTaskActionCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/InMemoryTaskDataSet.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManager.h"

using namespace ApplianceTest;
using namespace Qor::ZarnUboSwitch::Domain;
using namespace Qor::ZarnUboSwitch::Domain::Manager::Commands;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;

namespace
{

class ManagementCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A static eth0 with a /24 mask; the IP test later reads this mask back, because the set
        // request does not supply one.
        WriteFile(root / "etc/network/interfaces",
                  "auto eth0\niface eth0 inet static\n    address 192.168.1.10\n    netmask 255.255.255.0\n");
        WriteFile(root / "etc/hostname", "old\n");
        WriteFile(root / "etc/hosts", "127.0.1.1\told\n");
        // Network file edits are rooted at the temporary directory instead of the machine's own
        // /etc.
        network.augeasRoot = root.Path();
        network.ifdownCommand = {ifdown.Path(), "-a"};
        network.ifupCommand = {ifup.Path(), "-a"};
        network.rebootCommand = {programs / "no-reboot"};
    }

    // Executes the command as the processor does and returns its reply.
    template <typename CommandType>
    auto Run(CommandType& command)
    {
        // Response throws until the command has completed, as the first test shows, so Execute and
        // Release must come first.
        EXPECT_EQ(Command::Completed, command.Execute());
        command.Release();
        return command.Response();
    }
    Command::Callback Count()
    {
        // Each released command bumps released, so tests compare it with the number of commands
        // they ran.
        return [this] { ++released; };
    }

    TempDir root;
    TempDir programs;
    StandIn ifdown{programs / "ifdown"};
    StandIn ifup{programs / "ifup"};
    Manager::NetworkSettings network;
    std::shared_ptr<TaskManager::ITaskManager> taskManager =
        std::make_shared<TaskManager::TaskManager>(std::make_shared<TaskManager::InMemoryTaskDataSet>(), 3600);
    int released = 0;
};

} // namespace

TEST_F(ManagementCommandsTest, ResponseBeforeCompletionAndAbort)
{
    DomainGetTaskIdsCommandParams params;
    DomainGetTaskIdsCommand command(taskManager, params, Count());
    try
    {
        // Called before Execute, so it must throw the "no response" DomainException.
        command.Response();
        FAIL() << "no exception";
    }
    catch (DomainException const& e)
    {
        EXPECT_EQ(std::string("No response available yet"), e.what());
        EXPECT_EQ(Dto::ErrorCode::SystemError, e.Code());
    }
    // An aborted command still releases once and replies with Status 3, Code 1, "Command Aborted"
    // and the request's ticket.
    command.Abort();
    command.Release();
    auto const reply = command.Response();
    EXPECT_EQ(1, released);
    EXPECT_EQ(params.Ticket, reply.Ticket);
    EXPECT_EQ(3, reply.Status);
    EXPECT_EQ(1, reply.Code);
    EXPECT_EQ("Command Aborted", reply.Message);
}

TEST_F(ManagementCommandsTest, TaskCommandsOnUnknownIds)
{
    DomainGetTaskIdsCommand ids(taskManager, DomainGetTaskIdsCommandParams{}, Count());
    auto const idsReply = Run(ids);
    EXPECT_EQ(2, idsReply.Status);
    EXPECT_EQ(0, idsReply.Code);
    EXPECT_TRUE(idsReply.TaskIds.empty());

    // A freshly generated id is not known to the task manager.
    auto const id = Common::Guid::Generate();
    std::string const notFound = "Task with Id (" + id.ToString() + ") is not found";
    DomainGetTaskCommandParams get;
    get.TaskId = id;
    DomainGetTaskCommand getCommand(taskManager, get, Count());
    // An unknown id is not an error reply: the task comes back with the requested id, an Unknown
    // status and a not-found message.
    auto const task = Run(getCommand).Task;
    EXPECT_EQ(id, task.TaskId);
    EXPECT_EQ(Dto::TaskStatus::Unknown, task.Status);
    EXPECT_EQ(notFound, task.ErrorMessage.ThisRef());

    // Cancel and Remove on an unknown id both succeed with Status 2 and carry the not-found
    // message in the task.
    for (auto action : {Dto::TaskAction::Cancel, Dto::TaskAction::Remove})
    {
        DomainSetTaskActionCommandParams params;
        params.TaskId = id;
        params.TaskAction = action;
        DomainSetTaskActionCommand command(taskManager, params, Count());
        auto const reply = Run(command);
        EXPECT_EQ(2, reply.Status);
        EXPECT_EQ(Dto::TaskStatus::Unknown, reply.Task.Status);
        EXPECT_EQ(notFound, reply.Task.ErrorMessage.ThisRef());
    }
    // Four commands ran: ids, get, and the two actions.
    EXPECT_EQ(4, released);
}

TEST_F(ManagementCommandsTest, UnsupportedTaskActionFails)
{
    DomainSetTaskActionCommandParams params;
    params.TaskId = Common::Guid::Generate();
    // The value 2 is reported as an unknown task action.
    params.TaskAction = static_cast<Dto::TaskAction>(2);
    DomainSetTaskActionCommand command(taskManager, params, Count());
    auto const reply = Run(command);
    EXPECT_EQ(3, reply.Status);
    EXPECT_EQ(4, reply.Code);
    EXPECT_EQ("Unsupported Task Action [Unknown Task Action Value] On Task with Id " + params.TaskId.ToString(),
              reply.Message);
    EXPECT_EQ(Dto::TaskStatus::Unknown, reply.Task.Status);
    // Unlike the unknown-id case, the reply's task does not echo the requested id.
    EXPECT_TRUE(reply.Task.TaskId.IsEmpty());
}

TEST_F(ManagementCommandsTest, ExtractLogReportsSetUpFailuresInTheTask)
{
    Manager::LogExtractorSettings settings;
    // The other settings are left at their defaults; the mounts file does not exist, so a UsbKey
    // target has no stick.
    settings.mountsFile = root / "no-mounts";
    DomainExtractLogCommandParams params;
    params.TargetLocation = Dto::TargetLocation::UsbKey;
    DomainExtractLogCommand command(taskManager, params, Count(), settings);
    auto const reply = Run(command);
    // The command itself succeeds; the refusal travels inside the Task, and no task is registered.
    EXPECT_EQ(2, reply.Status);
    EXPECT_EQ(Dto::TaskStatus::Failed, reply.Task.Status);
    EXPECT_EQ("No mounted usb stick", reply.Task.ErrorMessage.ThisRef());
    EXPECT_TRUE(taskManager->GetTaskIds().empty());
}

TEST_F(ManagementCommandsTest, HostnameCommands)
{
    DomainSetHostnameCommandParams invalid;
    // A single-character name is refused.
    invalid.Hostname = "a";
    DomainSetHostnameCommand refused(invalid, Count(), network);
    auto const refusal = Run(refused);
    EXPECT_EQ(3, refusal.Status);
    EXPECT_EQ(4, refusal.Code);
    EXPECT_EQ("Invalid Hostname: a", refusal.Message);

    DomainSetHostnameCommandParams valid;
    valid.Hostname = "switch-01";
    DomainSetHostnameCommand set(valid, Count(), network);
    EXPECT_EQ(2, Run(set).Status);
    DomainGetHostnameCommand get(DomainGetHostnameCommandParams{}, Count(), network);
    EXPECT_EQ("switch-01", Run(get).Hostname);

    // With the hostname file gone, the reply has Status 0, Code 3, a non-empty message and an
    // empty hostname.
    std::filesystem::remove(root / "etc/hostname");
    DomainGetHostnameCommand missing(DomainGetHostnameCommandParams{}, Count(), network);
    auto const none = Run(missing);
    EXPECT_EQ(0, none.Status);
    EXPECT_EQ(3, none.Code);
    EXPECT_FALSE(none.Message.empty());
    EXPECT_TRUE(none.Hostname.empty());
}

TEST_F(ManagementCommandsTest, IpAddressCommands)
{
    DomainSetIpAddressCommandParams bad;
    // Trailing shell syntax makes the address invalid, and the message echoes the input unchanged.
    bad.IpAddress.Address = "10.0.0.5;reboot";
    DomainSetIpAddressCommand refused(bad, Count(), network);
    auto const refusal = Run(refused);
    EXPECT_EQ(3, refusal.Status);
    EXPECT_EQ("Invalid IP Address: 10.0.0.5;reboot", refusal.Message);
    DomainSetIpAddressCommandParams otherFamily;
    // An IPv4 text flagged as IPv6 is refused as an invalid address.
    otherFamily.IpAddress.bIpv6 = true;
    otherFamily.IpAddress.Address = "10.0.0.5";
    DomainSetIpAddressCommand refusedFamily(otherFamily, Count(), network);
    auto const familyRefusal = Run(refusedFamily);
    EXPECT_EQ(3, familyRefusal.Status);
    EXPECT_EQ("Invalid IP Address: 10.0.0.5", familyRefusal.Message);

    DomainSetIpAddressCommandParams params;
    params.IpAddress.Address = "10.0.0.5";
    params.IpAddress.DefaultGateway = std::string("10.0.0.1");
    DomainSetIpAddressCommand set(params, Count(), network);
    EXPECT_EQ(2, Run(set).Status);

    DomainGetIpAddressCommand get(DomainGetIpAddressCommandParams{}, Count(), network);
    auto const read = Run(get);
    EXPECT_EQ(2, read.Status);
    EXPECT_EQ("10.0.0.5", read.IpAddress.Address);
    // The mask was not part of the request, so the value from the SetUp file is kept.
    EXPECT_EQ("255.255.255.0", read.IpAddress.SubNetMask.ThisRef());
    EXPECT_EQ("10.0.0.1", read.IpAddress.DefaultGateway.ThisRef());
}

TEST_F(ManagementCommandsTest, RestartNetworkCommand)
{
    DomainRestartNetworkCommand restart(DomainRestartNetworkCommandParams{}, Count(), network);
    EXPECT_EQ(2, Run(restart).Status);
    EXPECT_EQ(1u, ifdown.Calls().size());
    EXPECT_EQ(1u, ifup.Calls().size());

    // When ifup fails, the reply has Status 3 and Code 4, and its message is the program's output
    // verbatim, trailing newline included.
    StandIn failing(programs / "ifup-failing", "echo 'no carrier'; exit 1");
    network.ifupCommand = {failing.Path(), "-a"};
    DomainRestartNetworkCommand failed(DomainRestartNetworkCommandParams{}, Count(), network);
    auto const reply = Run(failed);
    EXPECT_EQ(3, reply.Status);
    EXPECT_EQ(4, reply.Code);
    EXPECT_EQ("no carrier\n", reply.Message);
}
