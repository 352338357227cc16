// The updater over the switch API's GeneralPurpose service, as a process
// against the stand-in backend.
#include "UpdaterSupport.h"

#include <gtest/gtest.h>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"

namespace
{

using namespace QorUpdaterTest;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;

class UpdaterThriftTest : public ::testing::Test
{
protected:
    std::vector<std::string> Args(std::vector<std::string> more) const
    {
        std::vector<std::string> args{"--ip", backend.Address(), "--port", std::to_string(backend.Port())};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    TempFolder folder;
    SyslogCapture syslog{folder.path};
    SwitchBackendStandIn backend;
};

TEST_F(UpdaterThriftTest, UpdateAndRebootEachOnTheirOwnConnection)
{
    const auto run = RunUpdater(Args({"--updatefile", "/data/UpdateFlash.img", "--reboot", "--quiet"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto updates = backend.Control().Calls("GeneralPurpose", "BoardUpdater");
    const auto reboots = backend.Control().Calls("GeneralPurpose", "Reboot");
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_EQ(reboots.size(), 1u);
    EXPECT_NE(updates[0].arguments.find("updateFilePath=/data/UpdateFlash.img"), std::string::npos)
        << updates[0].arguments;
    EXPECT_NE(updates[0].connectionId, reboots[0].connectionId);
    EXPECT_TRUE(syslog.Lines().empty());
}

TEST_F(UpdaterThriftTest, FaultFailsTheUpdateAndNoRebootFollows)
{
    backend.Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(42, "flash refused"));
    const auto run = RunUpdater(Args({"--updatefile", "/data/x.bin", "--reboot"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(BoardUpdate) failed: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("flash refused"), std::string::npos) << run.output;
    EXPECT_TRUE(backend.Control().Calls("GeneralPurpose", "Reboot").empty());
    const auto lines = syslog.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("<11>ZarnUboUpdater: (BoardUpdate) failed: ", 0), 0u) << lines[0];
}

TEST_F(UpdaterThriftTest, RebootAloneAndItsFailure)
{
    EXPECT_EQ(RunUpdater(Args({"--reboot"})).exitCode, 0);
    EXPECT_TRUE(backend.Control().Calls("GeneralPurpose", "BoardUpdater").empty());
    backend.Control().SetFault("GeneralPurpose", "Reboot", FaultSpec::ApplicationException("no reboot now"));
    const auto run = RunUpdater(Args({"--reboot"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(Reboot) failed: no reboot now"), std::string::npos) << run.output;
}

TEST(UpdaterThriftNoServer, FailsWithinSeconds)
{
    TempFolder folder;
    SyslogCapture syslog{folder.path};
    const auto started = std::chrono::steady_clock::now();
    const auto run = RunUpdater({"--ip", "127.0.5.30", "--port", "1", "--updatefile", "/data/x.bin"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(BoardUpdate) failed: "), std::string::npos) << run.output;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

} // namespace
