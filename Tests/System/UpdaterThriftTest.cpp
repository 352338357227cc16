// The updater over the switch API's GeneralPurpose service, as a process
// against the stand-in backend.
#include "UpdaterSupport.h"

#include <gtest/gtest.h>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Support/TamperingPeer.h"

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
        // The backend's address and port always come first, followed by the test's own options.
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
    // Asks for an update and a reboot in one run; the distinct connection ids asserted below and
    // an empty syslog socket are the success conditions.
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
    // The fault stays on for every BoardUpdater call, so the run must fail before any Reboot is
    // sent.
    backend.Control().SetFault("GeneralPurpose", "BoardUpdater", FaultSpec::Fault(42, "flash refused"));
    const auto run = RunUpdater(Args({"--updatefile", "/data/x.bin", "--reboot"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(BoardUpdate) failed: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("flash refused"), std::string::npos) << run.output;
    EXPECT_TRUE(backend.Control().Calls("GeneralPurpose", "Reboot").empty());
    const auto lines = syslog.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests for a prefix. Syslog priority 11 is facility user (1 × 8) plus
    // severity error (3).
    EXPECT_EQ(lines[0].rfind("<11>ZarnUboUpdater: (BoardUpdate) failed: ", 0), 0u) << lines[0];
}

TEST_F(UpdaterThriftTest, RebootAloneAndItsFailure)
{
    // A reboot alone makes no BoardUpdater call; the same call then fails once an application
    // exception is set for Reboot.
    EXPECT_EQ(RunUpdater(Args({"--reboot"})).exitCode, 0);
    EXPECT_TRUE(backend.Control().Calls("GeneralPurpose", "BoardUpdater").empty());
    backend.Control().SetFault("GeneralPurpose", "Reboot", FaultSpec::ApplicationException("no reboot now"));
    const auto run = RunUpdater(Args({"--reboot"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(Reboot) failed: no reboot now"), std::string::npos) << run.output;
}

// A Reboot reply forged along with the update's real reply; the real Reboot
// call is never answered. Only the real answer may count.
TEST_F(UpdaterThriftTest, ForgedRebootReplySentWithTheUpdateReplyIsNotTaken)
{
    // The forged Reboot reply is built with no changes, from an empty modifier.
    std::string const forgedReboot = QorTest::TamperingPeer::Reply("Reboot", [](auto&) {});
    QorTest::TamperingPeer peer(
        [&](QorTest::PeerCall const& call)
        {
            if (call.name == "GeneralPurpose:BoardUpdater")
                return QorTest::PeerAnswer{call.reply + forgedReboot};
            return QorTest::PeerAnswer{"", {}, true};
        },
        backend.Port());
    const auto run = RunUpdater({"--ip", peer.Address(), "--port", std::to_string(peer.Port()), "--updatefile",
                                 "/data/UpdateFlash.img", "--reboot"});
    // Exit code 1 together with the Reboot failure shows that the appended bytes were not read as
    // the Reboot answer. The backend still saw exactly one BoardUpdater call, so the peer did pass
    // it on.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("(Reboot) failed: "), std::string::npos) << run.output;
    EXPECT_EQ(backend.Control().Calls("GeneralPurpose", "BoardUpdater").size(), 1u);
}

// Once the update's reply has begun, the rest must come within the message
// deadline, not within the 120 s the server may take to begin it.
TEST_F(UpdaterThriftTest, TricklingUpdateReplyFailsOnceTheMessageDeadlineHasPassed)
{
    QorTest::TamperingPeer peer(
        [&](QorTest::PeerCall const& call) {
            // Every reply is passed on with a two-second value in the answer.
            return QorTest::PeerAnswer{call.reply, std::chrono::seconds(2)};
        },
        backend.Port());
    const auto started = std::chrono::steady_clock::now();
    const auto run = RunUpdater(
        {"--ip", peer.Address(), "--port", std::to_string(peer.Port()), "--updatefile", "/data/UpdateFlash.img"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The message names the peer's port and the 10000 ms limit. The 40 s bound below sits far
    // under 120 s, so waiting for the begin deadline would fail this test.
    EXPECT_NE(run.output.find("(BoardUpdate) failed: Reply from 127.0.0.1:" + std::to_string(peer.Port()) +
                              " not complete within 10000 ms"),
              std::string::npos)
        << run.output;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(40));
}

// Uses no fixture and no private namespace; nothing the test starts listens at this address and
// port. The syslog capture still keeps the failure line away from the machine's syslog.
TEST(UpdaterThriftNoServer, FailsWithinSeconds)
{
    TempFolder folder;
    SyslogCapture syslog{folder.path};
    const auto started = std::chrono::steady_clock::now();
    const auto run = RunUpdater({"--ip", "127.0.5.30", "--port", "1", "--updatefile", "/data/x.bin"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(BoardUpdate) failed: "), std::string::npos) << run.output;
    // A failure must come within 10 s, not only within the 60 s run deadline.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

} // namespace
