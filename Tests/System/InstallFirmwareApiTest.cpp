// The management API's InstallFirmware through the real manager daemon, which
// runs the real updater from its fixed path against the stand-in backend and
// service board. Each test runs again inside namespaces of its own (mount,
// PID, network): there /root is a memory file system that holds the updater
// and the backend under their appliance paths, "ps" lists only the test's
// processes, the fixed ports 1976 and 1979 are private to the test, and
// "reboot" only records that it was called.
#include "UpdaterSupport.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "../Domain/Manager/Appliance/ApplianceTestSupport.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "QorZarnAPI/Management.h"
#include "Support/ManagerProcess.h"
#include "Support/SwitchClients.h"

namespace
{

using namespace QorUpdaterTest;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::StandInLaunch;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using QorZarnAPI::CHANGE_MODE;
using ::testing::HasSubstr;

constexpr char SandboxVariable[] = "QOR_INSTALL_FIRMWARE_SANDBOX";
constexpr char NoError[] = "(no exception)";
const fs::path ApplianceFolder = "/root/app/qor";
const fs::path UpdaterPath = ApplianceFolder / "ZarnUboUpdater";
const fs::path SwitchAppPath = ApplianceFolder / "QorSwitchApp";
const fs::path RecorderFolder = "/root/app/bin";

// The caller's text of a failed installation: the domain reply's message and
// a line end (the error record itself is empty).
std::string Failure(const std::string& message)
{
    return "TApplicationException: " + message + "\n";
}

std::string MountNamespace()
{
    struct stat status
    {
    };
    return ::stat("/proc/self/ns/mnt", &status) == 0 ? std::to_string(status.st_ino) : "";
}

// The running test again, in fresh mount, PID and network namespaces; its
// outcome becomes this test's.
void RunInSandbox()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Qor::SystemTools::ProcessOptions options;
    options.deadline = std::chrono::seconds(170);
    const auto run = Qor::SystemTools::ProcessRunner::Run(
        {"unshare", "--mount", "--propagation", "private", "--pid", "--fork", "--mount-proc", "--net", "env",
         std::string(SandboxVariable) + "=" + MountNamespace(), fs::read_symlink("/proc/self/exe").string(),
         std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()},
        options);
    // unshare's own complaint: this machine refuses the namespaces.
    if (run.output.rfind("unshare: ", 0) == 0 && run.output.find("[ RUN      ]") == std::string::npos)
        GTEST_SKIP() << "no private mount, PID and network namespaces here: " << run.output;
    if (run.output.find("[  SKIPPED ]") != std::string::npos)
        GTEST_SKIP() << run.output;
    EXPECT_TRUE(run.Succeeded()) << run.output;
}

// The program that a command name finds on PATH, links resolved; empty when none.
fs::path FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/sbin:/usr/bin:/sbin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
    {
        std::error_code error;
        if (const auto found = fs::canonical(fs::path(folder) / name, error); !error)
            return found;
    }
    return {};
}

void Bind(const fs::path& source, const fs::path& target)
{
    if (!fs::exists(target))
        WriteFile(target, "");
    if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        throw std::runtime_error("cannot bind " + source.string() + " to " + target.string() + ": " +
                                 std::strerror(errno));
}

class InstallFirmwareApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* callerNamespace = std::getenv(SandboxVariable);
        if (callerNamespace == nullptr)
        {
            m_outside = true;
            RunInSandbox();
            return;
        }
        // This machine's /root is never touched: only the first process of a
        // PID namespace, in a mount namespace other than its caller's, goes on.
        ASSERT_EQ(::getpid(), 1);
        ASSERT_NE(MountNamespace(), callerNamespace);
        ASSERT_TRUE(LoopbackUp());
        ASSERT_EQ(::mount("tmpfs", "/root", "tmpfs", 0, "mode=0700"), 0) << std::strerror(errno);
        fs::create_directories(ApplianceFolder);
        fs::create_directories(RecorderFolder);
        Bind(QOR_UPDATER_PROGRAM, UpdaterPath);
        Bind(SwitchBackendStandIn::DefaultProgram(), SwitchAppPath);

        // "reboot" is found first in the recorder's folder, and any other way to
        // this machine's reboot program leads to the recorder as well.
        const fs::path recorder = RecorderFolder / "reboot";
        WriteFile(recorder, "#!/bin/sh\necho \"reboot $*\" >> '" + rebootRecord.string() + "'\n");
        fs::permissions(recorder, fs::perms::owner_all);
        if (const auto reboot = FindOnPath("reboot"); !reboot.empty())
            Bind(recorder, reboot);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (RecorderFolder.string() + ":" + (path ? path : "/usr/sbin:/usr/bin:/sbin:/bin")).c_str(), 1);

        WriteFile(image, Pattern(3000));
    }

    void TearDown() override
    {
        if (m_outside || !HasFailure())
            return;
        if (manager)
            std::cout << "manager output:\n" << manager->Output() << "\n";
        for (const auto& line : syslog.Lines())
            std::cout << "updater syslog: " << line << "\n";
    }

    bool Outside() const { return m_outside; }

    static bool LoopbackUp()
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq request{};
        std::snprintf(request.ifr_name, sizeof request.ifr_name, "lo");
        bool up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
        if (fd >= 0)
            ::close(fd);
        return up;
    }

    // The backend on its fixed port, under its appliance path unless told
    // otherwise; its line in the process list decides the updater's protocol.
    void StartBackend(bool recovery, const std::string& program = SwitchAppPath.string())
    {
        StandInLaunch launch;
        launch.program = program;
        launch.recovery = recovery;
        launch.extraArguments = {"--port", "1976"};
        backend = std::make_unique<SwitchBackendStandIn>(launch);
    }

    void StartManager()
    {
        QorSystemTest::ManagerLaunch launch;
        launch.backendPort = 1976;
        manager = std::make_unique<QorSystemTest::ManagerProcess>(launch);
    }

    void StartBoard() { board = std::make_unique<BoardStandIn>("127.0.0.1", folder.path / "received.bin", 1979); }

    // What the caller of Management.InstallFirmware gets: NoError or the
    // exception's text.
    std::string Install(const std::string& path, CHANGE_MODE::type mode = CHANGE_MODE::Postpone) const
    {
        return QorSystemTest::ApplicationError<QorZarnAPI::ManagementClient>(
            manager->Port(), "Management",
            [&](QorZarnAPI::ManagementClient& client) { client.InstallFirmware(path, mode); }, 120000);
    }

    std::vector<Qor::StandIns::SwitchBackend::CallRecord> Calls(const std::string& method) const
    {
        return backend->Control().Calls("GeneralPurpose", method);
    }

    std::vector<BoardRequest> BoardUpdates() const
    {
        std::vector<BoardRequest> updates;
        for (auto& request : board->Journal())
            if (request.IsUpdate())
                updates.push_back(std::move(request));
        return updates;
    }

    TempFolder folder;
    SyslogCapture syslog{folder.path};
    // Blanks, quotes and a shell expansion: the path must reach every peer as it is.
    const fs::path image = folder.path / "new firmware 'v2' $(id).bin";
    const fs::path rebootRecord = folder.path / "reboot-calls";
    std::unique_ptr<SwitchBackendStandIn> backend;
    std::unique_ptr<BoardStandIn> board;
    std::unique_ptr<QorSystemTest::ManagerProcess> manager;

private:
    bool m_outside = false;
};

TEST_F(InstallFirmwareApiTest, AcceptedByTheBackendThenRebootedThroughIt)
{
    if (Outside())
        return;
    StartBackend(false);
    StartManager();
    EXPECT_EQ(Install(image.string(), CHANGE_MODE::Immediate), NoError);
    const auto calls = Calls("BoardUpdater");
    ASSERT_EQ(calls.size(), 1u) << "the backend took it: no updater run";
    EXPECT_NE(calls[0].arguments.find("updateFilePath=" + image.string()), std::string::npos) << calls[0].arguments;
    EXPECT_EQ(Calls("Reboot").size(), 1u);
    EXPECT_FALSE(fs::exists(rebootRecord)) << ReadFile(rebootRecord);
}

TEST_F(InstallFirmwareApiTest, RefusedByTheBackendThenSentAgainByTheUpdater)
{
    if (Outside())
        return;
    StartBackend(false);
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "busy").Only(1));
    StartManager();
    EXPECT_EQ(Install(image.string()), NoError);
    const auto calls = Calls("BoardUpdater");
    ASSERT_EQ(calls.size(), 2u) << "the manager's own call, then the updater's";
    for (const auto& call : calls)
        EXPECT_NE(call.arguments.find("updateFilePath=" + image.string()), std::string::npos) << call.arguments;
    EXPECT_NE(calls[0].connectionId, calls[1].connectionId);
    EXPECT_TRUE(Calls("Reboot").empty()) << "postponed";
}

TEST_F(InstallFirmwareApiTest, UpdaterFailureReachesTheCallerAndNoRebootFollows)
{
    if (Outside())
        return;
    StartBackend(false);
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "flash is busy"));
    StartManager();
    const auto error = Install(image.string(), CHANGE_MODE::Immediate);
    EXPECT_THAT(error, HasSubstr("flash is busy"));
    EXPECT_EQ(Calls("BoardUpdater").size(), 2u);
    EXPECT_TRUE(Calls("Reboot").empty());
    EXPECT_FALSE(fs::exists(rebootRecord)) << ReadFile(rebootRecord);
}

TEST_F(InstallFirmwareApiTest, RecoveryModeHandsThePathToTheBoard)
{
    if (Outside())
        return;
    StartBackend(true);
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "recovery"));
    StartBoard();
    StartManager();
    EXPECT_EQ(Install(image.string()), NoError);

    // The board at 127.0.0.1 reads the file itself: one Update command of mode
    // 2 with the path, no data block, no apply command.
    const auto updates = BoardUpdates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Mode(), 2);
    EXPECT_EQ(updates[0].bytes.substr(8), image.string() + '\0');
    EXPECT_EQ(board->Control("update")[0], "ok blocks=0 bytes=0 applied=0 path=" + image.string());
    EXPECT_EQ(Calls("BoardUpdater").size(), 1u) << "the updater does not go through the backend";
}

TEST_F(InstallFirmwareApiTest, BoardFailureReachesTheCaller)
{
    if (Outside())
        return;
    StartBackend(true);
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "recovery"));
    StartBoard();
    StartManager();
    struct Case
    {
        const char* fault;
        const char* reason; // part of the caller's error text
    };
    for (const Case& c : {Case{"fault Update status 1", "NACK"}, Case{"fault Update empty", "BoardUpdate"}})
    {
        SCOPED_TRACE(c.fault);
        board->Control("clear");
        board->Control("journal-clear");
        board->Control(c.fault);
        EXPECT_THAT(Install(image.string()), HasSubstr(c.reason));
        EXPECT_EQ(BoardUpdates().size(), 1u);
    }
}

TEST_F(InstallFirmwareApiTest, MissingFileFailsBeforeAnyPeerIsAsked)
{
    if (Outside())
        return;
    StartBackend(false);
    StartManager();
    const auto missing = folder.path / "absent.bin";
    EXPECT_EQ(Install(missing.string()),
              Failure("Impossible to update the switch, file: " + missing.string() + " not found."));
    EXPECT_TRUE(Calls("BoardUpdater").empty());
}

// A package of 65,537 members counts 1 in its end record; its last member, a
// link to a system file under the first candidate's name, reaches no peer.
TEST_F(InstallFirmwareApiTest, PackageHidingALinkPastItsCountFailsBeforeAnyPeerIsAsked)
{
    if (Outside())
        return;
    std::vector<ApplianceTest::ZipMember> members;
    for (int i = 0; i < 65536; ++i)
        members.push_back({"f" + std::to_string(i), ""});
    members.push_back({"wm7_update_package.bin", "/etc/hostname", 0120777});
    const auto package = folder.path / "update.zip";
    ApplianceTest::WriteZip(package.string(), members);
    StartBackend(false);
    StartManager();
    EXPECT_THAT(Install(package.string()),
                HasSubstr("the end of central directory counts 1 entries, the central directory holds 65537"));
    EXPECT_TRUE(Calls("BoardUpdater").empty());
}

TEST_F(InstallFirmwareApiTest, NoUpdaterAtItsPathFailsTheCaller)
{
    if (Outside())
        return;
    ASSERT_EQ(::umount(UpdaterPath.c_str()), 0) << std::strerror(errno);
    fs::remove(UpdaterPath);
    StartBackend(false);
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "busy"));
    StartManager();
    EXPECT_EQ(Install(image.string()), Failure("Impossible to update the switch according to the file: " +
                                               image.string() + " No " + UpdaterPath.string() + " present."));
    EXPECT_EQ(Calls("BoardUpdater").size(), 1u);
}

TEST_F(InstallFirmwareApiTest, BackendMissingFromTheProcessListFailsTheCaller)
{
    if (Outside())
        return;
    // Serving, but not under the appliance path that the process list is searched for.
    StartBackend(false, SwitchBackendStandIn::DefaultProgram());
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "busy"));
    StartManager();
    EXPECT_EQ(
        Install(image.string()),
        Failure("Impossible to update the switch, the SwitchApp is not running. Try later or reboot the switch."));
    EXPECT_EQ(Calls("BoardUpdater").size(), 1u) << "no updater run";
}

} // namespace
