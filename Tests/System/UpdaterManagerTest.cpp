// The manager's board update of an image file, with the real updater run by
// it against the stand-in backend and board on their fixed ports, each test
// in a private network namespace.
#include "UpdaterSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactory.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchClientFactory.h"

namespace
{

using namespace QorUpdaterTest;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::StandInLaunch;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using namespace Qor::ZarnUboSwitch::Domain;

class UpdaterManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This must run before any backend or board is started, because only processes started
        // after the move share the namespace; the fixed ports 1976 and 1979 then cannot clash with
        // other tests.
        if (!EnterPrivateNetwork())
            GTEST_SKIP() << "no private network namespace here";
        // A backend program of this test's own, so that no other test's stand-in
        // in the process list is taken for it.
        switchApp = folder.path / "QorSwitchApp";
        fs::copy_file(SwitchBackendStandIn::DefaultProgram(), switchApp);
        // The copy gets read, write and execute for the owner, and every group and other bit is
        // cleared, so it can be run.
        fs::permissions(switchApp, fs::perms::owner_all);
        settings.updaterPath = QOR_UPDATER_PROGRAM;
        settings.switchAppPath = switchApp.string();
        settings.switchAppCheckPause = std::chrono::milliseconds(100);
        // Each test gets a fresh 3000-byte image from Pattern before any install.
        WriteFile(image, Pattern(3000));
    }

    // This is kept out of SetUp so each test chooses recovery before the backend starts; the port
    // given here is the one that Install's client connects to.
    void StartBackend(bool recovery)
    {
        StandInLaunch launch;
        launch.program = switchApp.string();
        launch.recovery = recovery;
        launch.extraArguments = {"--port", "1976"};
        backend = std::make_unique<SwitchBackendStandIn>(launch);
    }

    void Install()
    {
        std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clients(
            Qor::ZarnUboSwitchService::Client::ZarnUboSwitchClientFactory::CreateSimpleClientFactory("127.0.0.1", 1976,
                                                                                                     2000, 10000));
        // The updater is built with an empty header, the image path and the settings, then run at
        // once; any exception from Update reaches the test unchanged.
        Manager::BoardUpdaterFactory(clients, Dto::Header{}, image.string(), settings).Create()->Update();
    }

    // Declared before syslog and image, which both read folder.path while they are constructed, so
    // this member order must stay.
    TempFolder folder;
    SyslogCapture syslog{folder.path};
    fs::path switchApp;
    fs::path image = folder.path / "firmware.bin";
    Manager::BoardUpdateSettings settings;
    std::unique_ptr<SwitchBackendStandIn> backend;
};

TEST_F(UpdaterManagerTest, RefusedByTheBackendThenInstalledByTheUpdater)
{
    StartBackend(false);
    // Only the first BoardUpdater call fails, so the second one, from the updater process,
    // succeeds; two calls on two connection ids show the manager's attempt and then the updater's.
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "busy").Only(1));
    EXPECT_NO_THROW(Install());
    const auto calls = backend->Control().Calls("GeneralPurpose", "BoardUpdater");
    ASSERT_EQ(calls.size(), 2u) << "the manager's own call, then the updater's";
    EXPECT_NE(calls[1].arguments.find("updateFilePath=" + image.string()), std::string::npos) << calls[1].arguments;
    EXPECT_NE(calls[0].connectionId, calls[1].connectionId);
}

TEST_F(UpdaterManagerTest, RecoveryModeGoesToTheBoardByPath)
{
    StartBackend(true);
    // This fault stays on for every call; the single BoardUpdater call asserted below shows that
    // the updater took the image to the board at 1979 instead of calling the backend again.
    backend->Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(7, "recovery"));
    BoardStandIn board("127.0.0.1", folder.path / "received.bin", 1979);
    EXPECT_NO_THROW(Install());
    EXPECT_EQ(board.Control("update")[0], "ok blocks=0 bytes=0 applied=0 path=" + image.string());
    EXPECT_EQ(backend->Control().Calls("GeneralPurpose", "BoardUpdater").size(), 1u);

    // The updater's failure is the installation's failure.
    board.Control("fault Update status 1");
    EXPECT_THROW(Install(), Exception::DomainException);
}

} // namespace
