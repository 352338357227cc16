// Failures, log lines, the version operations, creation and the management
// operations that compose general-purpose ones.

#include "FacadeTestSupport.h"
#include "Support/WaitUntil.h"

#include "Qor/ZarnUboSwitch/ApplicationServices/BusinessCommands.h"
#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManagerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{
namespace
{

namespace Dto = Domain::Dto;
using Domain::Exception::DomainException;
using Level = qor::logging::ILogger::Level;
using Strings = std::vector<std::string>;

// Shorthands for the logger levels, used both to build a FacadeRig at a given level and to compare
// the levels of recorded lines.
constexpr Level Info = qor::logging::ILogger::Info;
constexpr Level Error = qor::logging::ILogger::Error;
constexpr Level Warning = qor::logging::ILogger::Warning;

// The backend operations and board updates, without the client's own events.
Strings Operations(const FakeBackend& backend)
{
    // Keeps the backend events in order, leaving out the client lifecycle ones: "open", "close",
    // "destroy" and anything that starts with "create ". For example, {"create x", "open",
    // "Reboot", "close"} gives {"Reboot"}.
    Strings operations;
    for (const auto& event : backend.Events())
    {
        // rfind with position 0 can only match at the start, so this is a prefix test on "create
        // ".
        if (event != "open" && event != "close" && event != "destroy" && event.rfind("create ", 0) != 0)
        {
            operations.push_back(event);
        }
    }
    return operations;
}

// Runs the call and returns the DomainException it throws.
DomainException Failure(const std::function<void()>& call)
{
    // Only DomainException is caught; any other exception escapes to gtest and fails the test
    // there.
    try
    {
        call();
    }
    catch (const DomainException& exception)
    {
        return exception;
    }
    // When the call returns normally, ADD_FAILURE records a non-fatal failure. A DomainException
    // must still be returned, so the caller's checks on what() and Code() also run and fail.
    ADD_FAILURE() << "no DomainException";
    return DomainException("none");
}

// ---------------------------------------------------------------- failures

struct FailureCase
{
    // The name does two jobs. It suffixes the generated test name, and it builds the expected Info
    // line "ApplicationServices::<name> Called".
    const char* name;
    std::function<void(ApplicationServices&)> call;
    std::string trace; // the call trace; nothing may follow it
};

// Printing a case as its name keeps gtest's parameter output readable; without it, gtest would
// dump the struct's bytes.
std::ostream& operator<<(std::ostream& stream, const FailureCase& value)
{
    return stream << value.name;
}

class FacadeFailureTest : public ::testing::TestWithParam<FailureCase>
{
};

// The CallDomain fault makes the operation fail. The expected result is the fault text plus a
// trailing newline with code SystemError, only the entry trace with no "<-" block, two identical
// Error lines and a single Info line.
TEST_P(FacadeFailureTest, AFailedResultLogsTwiceAndThrowsItsText)
{
    FacadeRig rig;
    rig.backend.SetFault(FakeBackend::Fault::CallDomain, "port eth9 unknown");
    StdoutCapture capture;
    const DomainException exception = Failure([&] { GetParam().call(*rig.facade); });
    EXPECT_STREQ("port eth9 unknown\n", exception.what());
    EXPECT_EQ(Dto::ErrorCode::SystemError, exception.Code());
    EXPECT_EQ(GetParam().trace, capture.Text());
    EXPECT_EQ((Strings{"Error: port eth9 unknown\n", "Error: port eth9 unknown\n"}), rig.logger->Messages(Error));
    EXPECT_EQ((Strings{std::string("ApplicationServices::") + GetParam().name + " Called"}),
              rig.logger->Messages(Info));
}

// The last lambda names each instance after its case, for example
// Operations/FacadeFailureTest.AFailedResultLogsTwiceAndThrowsItsText/GetPrsStatus. GetPrsStatus's
// trace also lists its argument as "Prs List: a".
INSTANTIATE_TEST_SUITE_P(
    Operations, FacadeFailureTest,
    ::testing::Values(FailureCase{"DeleteAllVlans", [](ApplicationServices& f) { f.DeleteAllVlans(Dto::Header()); },
                                  "\nApplicationServices -> DeleteAllVlans()\nHeader: Header\n\n"},
                      FailureCase{"GetPrsStatus", [](ApplicationServices& f) { f.GetPrsStatus(Dto::Header(), {"a"}); },
                                  "\nApplicationServices -> GetPrsStatus()\nHeader: Header\nPrs List: a\n\n"},
                      FailureCase{"GetUserFlags", [](ApplicationServices& f) { f.GetUserFlags(Dto::Header()); },
                                  "\nApplicationServices -> GetUserFlags()\nHeader: Header\n\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// At Warning the "Called" Info line is filtered out, so the successful call leaves the logger
// empty. The CallStandard fault on the second call still yields the two Error lines.
TEST(FacadeLogTest, AtWarningASuccessLogsNothingAndAFailureItsTwoErrorLines)
{
    FacadeRig rig(Warning);
    StdoutCapture capture;
    rig.facade->DeleteAllFlows(Dto::Header());
    EXPECT_TRUE(rig.logger->Lines().empty());

    rig.backend.SetFault(FakeBackend::Fault::CallStandard, "lost");
    EXPECT_THROW(rig.facade->DeleteAllFlows(Dto::Header()), DomainException);
    const auto lines = rig.logger->Lines();
    ASSERT_EQ(2u, lines.size());
    for (const auto& line : lines)
    {
        EXPECT_EQ(Error, line.first);
        EXPECT_EQ("Error: lost\n", line.second);
    }
    // The trace does not depend on the log level.
    const std::string trace = "\nApplicationServices -> DeleteAllFlows()\nHeader: Header\n\n";
    // Each call prints only its entry trace, because the successful DeleteAllFlows adds no return
    // block. The capture is therefore that trace twice.
    EXPECT_EQ(trace + trace, capture.Text());
}

TEST(FacadeLogTest, WithoutALoggerTheTraceAndTheResultAreUnchanged)
{
    FakeBackend backend;
    backend.SetResult(std::string("UID-7"));
    // Both the processor and the facade get a null logger here. The facade must still trace to
    // stdout and return or throw as usual.
    auto processor = std::make_shared<SandboxedCommandProcessor>(nullptr);
    ApplicationServices facade(std::make_shared<FakeAppVersion>(), processor,
                               std::make_shared<FakeClientFactory>(backend),
                               std::make_shared<Commands::CommandHandler>(),
                               Domain::TaskManager::TaskManagerFactory::CreateTaskManager(), nullptr);
    StdoutCapture capture;
    // A successful call with a result prints the entry block and then a "<-" block holding that
    // result.
    EXPECT_EQ("UID-7", facade.GetUniqueId(Dto::Header()));
    EXPECT_EQ("\nApplicationServices -> GetUniqueId()\nHeader: Header\n\n"
              "\nApplicationServices <- GetUniqueId()\nUID-7\n\n",
              capture.Text());
    backend.SetFault(FakeBackend::Fault::CallDomain, "down");
    EXPECT_THROW(facade.GetUniqueId(Dto::Header()), DomainException);
}

// ---------------------------------------------------------------- version and creation

TEST(FacadeVersionTest, TheVersionOperationsAnswerFromTheVersionRecordWithoutTrace)
{
    FacadeRig rig;
    StdoutCapture capture;
    // The version getters are reached through the facade's IAppVersion side, and their values are
    // FakeAppVersion's. They print no trace and log nothing.
    const Domain::Interfaces::IAppVersion& version = *rig.facade;
    EXPECT_EQ("Qor.ZarnUboSwitchManager", version.ProjectName());
    EXPECT_EQ("4.2.1", version.Version());
    EXPECT_EQ("Dec 15 2026 04:20:00", version.DateTime());
    EXPECT_EQ("", capture.Text());
    EXPECT_TRUE(rig.logger->Lines().empty());
}

TEST(FacadeCreationTest, CreatesAWorkingFacadeThatIsDestroyedThroughAnyInterface)
{
    FakeBackend backend;
    backend.SetResult(std::string("UID-9"));
    auto factory = std::make_shared<FakeClientFactory>(backend);
    auto handler = std::make_shared<Commands::CommandHandler>();
    std::unique_ptr<ApplicationServices> created =
        ApplicationServices::CreateApplicationServices(std::make_shared<FakeAppVersion>(), factory, handler);
    ASSERT_TRUE(created);
    // Ownership moves to a management-interface pointer, so the later reset destroys the facade
    // through that base.
    std::unique_ptr<Domain::Interfaces::IManagementServerApplicationService> management(created.release());
    // A dynamic_cast to a reference throws std::bad_cast if the object lacks the general-purpose
    // interface, which would fail the test.
    auto& generalPurpose = dynamic_cast<Domain::Interfaces::IGeneralPurposeServerApplicationService&>(*management);
    StdoutCapture capture;
    EXPECT_EQ("UID-9", generalPurpose.GetUniqueId(Dto::Header()));
    const Strings events = backend.Events();
    // Counting events checks that exactly one backend call reached GetUniqueId through the created
    // facade.
    EXPECT_EQ(1, std::count(events.begin(), events.end(), std::string("GetUniqueId")));
    management.reset();
    // The facade let go of the client factory and the handler. The handler
    // drops the finished command, which holds both, on its own thread.
    EXPECT_TRUE(QorTest::WaitUntil([&] { return factory.use_count() == 1 && handler.use_count() == 1; }))
        << "factory " << factory.use_count() << ", handler " << handler.use_count();
}

// ---------------------------------------------------------------- management composites

class FacadeManagementTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so every test starts with an empty backend, logger
    // and global appliance setters.
    FacadeRig rig;
};

// For Application the answer is the backend string, a newline, then "ProjectName - Version -
// DateTime". The management entry trace comes first, then the general-purpose entry and return.
// Info gets "GetVersion Called" twice.
TEST_F(FacadeManagementTest, GetVersionOfTheApplicationAddsTheManagersOwnVersion)
{
    rig.backend.SetResult(std::string("backend 7.1"));
    StdoutCapture capture;
    EXPECT_EQ("backend 7.1\nQor.ZarnUboSwitchManager - 4.2.1 - Dec 15 2026 04:20:00",
              rig.facade->GetVersion(Dto::ModuleVersion::Application));
    EXPECT_EQ("\nManagement -> GetVersion()\nModule Version: Application(s)\n\n"
              "\nApplicationServices -> GetVersion()\nHeader: Header\nModuleVersion: Application(s)\n\n"
              "\nApplicationServices <- GetVersion()\nbackend 7.1\n\n",
              capture.Text());
    EXPECT_EQ((Strings{"ApplicationServices::GetVersion Called", "ApplicationServices::GetVersion Called"}),
              rig.logger->Messages(Info));
}

// For API and Package the backend's string comes back unchanged. Each recorded call holds a
// (Header, ModuleVersion) tuple, and the header built by management carries no token.
TEST_F(FacadeManagementTest, GetVersionOfTheApiOrThePackageIsTheBackendsAnswer)
{
    rig.backend.SetResult(std::string("api 3"));
    StdoutCapture capture;
    EXPECT_EQ("api 3", rig.facade->GetVersion(Dto::ModuleVersion::API));
    EXPECT_EQ("api 3", rig.facade->GetVersion(Dto::ModuleVersion::Package));
    const auto calls = rig.backend.Calls();
    ASSERT_EQ(2u, calls.size());
    using Arguments = std::tuple<Dto::Header, Dto::ModuleVersion>;
    // std::any_cast throws std::bad_any_cast if the recorded arguments are not exactly this tuple
    // type.
    EXPECT_EQ(Dto::ModuleVersion::API, std::get<1>(std::any_cast<Arguments>(calls[0].arguments)));
    EXPECT_EQ(Dto::ModuleVersion::Package, std::get<1>(std::any_cast<Arguments>(calls[1].arguments)));
    EXPECT_FALSE(std::get<0>(std::any_cast<Arguments>(calls[0].arguments)).Token.IsSet());
}

// Value 3 is traced as "__LAST__" and 99 as "[Unknown Module Version]". Both are answered like
// Application: a combined string, and every backend call asks for Application.
TEST_F(FacadeManagementTest, GetVersionOutsideTheTableTracesItsNameAndAsksForTheApplication)
{
    rig.backend.SetResult(std::string("app"));
    for (const auto& [value, name] : {std::pair<int, std::string>{3, "__LAST__"}, {99, "[Unknown Module Version]"}})
    {
        StdoutCapture capture;
        EXPECT_EQ("app\nQor.ZarnUboSwitchManager - 4.2.1 - Dec 15 2026 04:20:00",
                  rig.facade->GetVersion(static_cast<Dto::ModuleVersion>(value)));
        // find returning 0 means the capture begins with the management block for that value.
        EXPECT_EQ(0u, capture.Text().find("\nManagement -> GetVersion()\nModule Version: " + name + "\n\n"));
    }
    using Arguments = std::tuple<Dto::Header, Dto::ModuleVersion>;
    for (const auto& call : rig.backend.Calls())
    {
        EXPECT_EQ(Dto::ModuleVersion::Application, std::get<1>(std::any_cast<Arguments>(call.arguments)));
    }
}

TEST_F(FacadeManagementTest, GetVersionPassesTheGeneralPurposeFailureThrough)
{
    rig.backend.SetFault(FakeBackend::Fault::CallDomain, "no backend");
    StdoutCapture capture;
    // The general-purpose failure's text, with its trailing newline, reaches the management caller
    // unchanged, and its two Error lines are still logged.
    EXPECT_STREQ("no backend\n", Failure([&] { rig.facade->GetVersion(Dto::ModuleVersion::API); }).what());
    EXPECT_EQ(2u, rig.logger->Messages(Error).size());
}

// Immediate runs the board update and then the reboot. The trace shows "Management ->
// BoardUpdater()" instead of an InstallFirmware block, while Info names InstallFirmware,
// BoardUpdater and Reboot in that order.
TEST_F(FacadeManagementTest, InstallFirmwareImmediateUpdatesTheBoardThenReboots)
{
    StdoutCapture capture;
    rig.facade->InstallFirmware("/data/fw.zip", Dto::ChangeMode::Immediate);
    EXPECT_EQ((Strings{"board update /data/fw.zip", "Reboot"}), Operations(rig.backend));
    EXPECT_EQ("\nManagement -> BoardUpdater()\nUpdate File Path: /data/fw.zip\nChange Mode: Immediate\n\n"
              "\nApplicationServices -> BoardUpdater()\nHeader: Header\nUpdate File Path: /data/fw.zip\n\n"
              "\nApplicationServices -> Reboot()\nHeader: Header\n\n",
              capture.Text());
    EXPECT_EQ((Strings{"ApplicationServices::InstallFirmware Called", "ApplicationServices::BoardUpdater Called",
                       "ApplicationServices::Reboot Called"}),
              rig.logger->Messages(Info));
}

TEST_F(FacadeManagementTest, InstallFirmwarePostponedOnlyUpdatesTheBoard)
{
    StdoutCapture capture;
    // Both Postpone and the out-of-range value 7 only update the board; 7 appears in the trace as
    // "[Unknown Change Mode Value]".
    rig.facade->InstallFirmware("/data/fw.zip", Dto::ChangeMode::Postpone);
    rig.facade->InstallFirmware("/data/fw2.zip", static_cast<Dto::ChangeMode>(7));
    EXPECT_EQ((Strings{"board update /data/fw.zip", "board update /data/fw2.zip"}), Operations(rig.backend));
    EXPECT_NE(std::string::npos, capture.Text().find("Change Mode: [Unknown Change Mode Value]\n"));
}

TEST_F(FacadeManagementTest, AFailedBoardUpdateIsNotFollowedByAReboot)
{
    // The fake updater records its event before throwing, so the failed update still shows in
    // Operations while no Reboot follows.
    rig.boardUpdaters->fails = true;
    StdoutCapture capture;
    const DomainException exception =
        Failure([&] { rig.facade->InstallFirmware("/data/bad.zip", Dto::ChangeMode::Immediate); });
    EXPECT_STREQ("board update failed\n", exception.what());
    EXPECT_EQ((Strings{"board update /data/bad.zip"}), Operations(rig.backend));
    EXPECT_EQ(std::string::npos, capture.Text().find("Reboot()"));
    EXPECT_EQ(2u, rig.logger->Messages(Error).size());
}

TEST_F(FacadeManagementTest, AFailedRebootAfterTheUpdateReachesTheCaller)
{
    // The CallStandard fault hits only the reboot, so both events are recorded and the reboot's
    // exception reaches the caller.
    rig.backend.SetFault(FakeBackend::Fault::CallStandard, "reboot refused");
    StdoutCapture capture;
    EXPECT_THROW(rig.facade->InstallFirmware("/data/fw.zip", Dto::ChangeMode::Immediate), DomainException);
    EXPECT_EQ((Strings{"board update /data/fw.zip", "Reboot"}), Operations(rig.backend));
}

TEST_F(FacadeManagementTest, RebootFromManagementRunsTheGeneralPurposeReboot)
{
    StdoutCapture capture;
    rig.facade->RebootFromManagement();
    EXPECT_EQ((Strings{"Reboot"}), Operations(rig.backend));
    // Management's Reboot block has no argument lines, so its header is followed directly by the
    // blank line.
    EXPECT_EQ("\nManagement -> Reboot()\n\n\nApplicationServices -> Reboot()\nHeader: Header\n\n", capture.Text());
}

TEST_F(FacadeManagementTest, AChangeThatFailsHasNoFollowUp)
{
    // The test processor refuses the network commands, so both changes fail.
    StdoutCapture capture;
    // SandboxedCommandProcessor refuses these domain commands, so no client is opened at all and
    // the backend records no event.
    EXPECT_THROW(rig.facade->SetIpAddress(Dto::IPAddress(), Dto::ChangeMode::Immediate), DomainException);
    EXPECT_THROW(rig.facade->SetHostname("switch-2", Dto::ChangeMode::Immediate), DomainException);
    EXPECT_TRUE(rig.backend.Events().empty());
    EXPECT_EQ(std::string::npos, capture.Text().find("Reboot()"));
    EXPECT_EQ(std::string::npos, capture.Text().find("RestartNetwork()"));
    EXPECT_EQ((Strings{"ApplicationServices::SetIpAddress Called", "ApplicationServices::SetHostname Called"}),
              rig.logger->Messages(Info));
    // Each of the two failed changes logs its two Error lines, which gives four.
    EXPECT_EQ(4u, rig.logger->Messages(Error).size());
}

} // namespace
} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
