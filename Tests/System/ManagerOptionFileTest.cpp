// The manager with the real logging library: the option-file watcher changes
// the log level at run time, the end is logged, a backend's text cannot
// break a log line, and an error logged before a crash is in the file.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "QorSwitchApi/Ethernet.h"
#include "Support/LoggerConfiguration.h"
#include "Support/ManagerWithBackend.h"
#include "Support/ServiceProbes.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;

namespace
{

void Write(std::string const& path, std::string const& content)
{
    std::ofstream file(path, std::ios::trunc);
    file << content;
}

bool EventuallyContains(std::string const& path, std::string const& text, std::chrono::seconds bound)
{
    auto const deadline = std::chrono::steady_clock::now() + bound;
    for (;;)
    {
        if (ReadWholeFile(path).find(text) != std::string::npos)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// This tree's plug-in, writing every line to folder/manager.log.
std::string LoggerConfiguration(TemporaryFolder const& folder)
{
    return QorSystemTest::LoggerConfiguration(folder, QOR_SPD_LOGGER_LIBRARY);
}

} // namespace

TEST(ManagerOptionFileTest, LogLevelFollowsTheOptionFileAndTheEndIsLogged)
{
    TemporaryFolder logs;
    std::string const log = logs / "manager.log";
    ManagerWithBackend system(Launch({LoggerConfiguration(logs), "log_level:Warning"}));

    ASSERT_GT(EthernetPorts(system.manager.Port()), 0u);
    Write(system.manager.DataFolder() + "/SwitchManagerOptions.json",
          R"({"SwitchManagerControl":{"DebugLevel":"Info"}})");
    std::string const transition = "[DynamicParametersUpdater] [warning] Logging Level Transition from Warning to Info";
    ASSERT_TRUE(EventuallyContains(log, transition, std::chrono::seconds(30))) << ReadWholeFile(log);
    ASSERT_GT(EthernetPorts(system.manager.Port()), 0u);

    auto const ending = system.manager.Terminate(std::chrono::seconds(60));
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.exitCode, 0);
    // Lines below Warning reach the file when it is flushed, at the latest at the end.
    std::string const all = ReadWholeFile(log);
    auto const changed = all.find(transition);
    ASSERT_NE(changed, std::string::npos);
    // The call at Warning left no Info line, the call at Info did (the start-up block is logged whatever the
    // level). The facade logs a call on the caller's thread before it answers; the command handler may log
    // the first call's commands later, on its own thread, after the level has changed.
    std::string const called = "[ApplicationServices] [info] ApplicationServices::GetEthInfo Called";
    EXPECT_NE(all.find(called), std::string::npos) << all;
    EXPECT_GT(all.find(called), changed) << all;
    EXPECT_NE(all.find("[CommandHandler] [info]", changed), std::string::npos) << all;
    EXPECT_NE(all.find("Signal 15 caught! Exiting(0)..."), std::string::npos) << all;
    EXPECT_NE(all.find("--- The End With Exit Code: (0) ---"), std::string::npos) << all;
    EXPECT_LT(all.find("Signal 15 caught!"), all.find("--- The End With Exit Code: (0) ---"));
}

// A backend's fault text with line breaks and terminal controls stays within
// each log line that shows it, its control characters written as \xHH.
TEST(ManagerLogTest, BackendFaultTextIsLoggedEscapedOnItsOwnLine)
{
    TemporaryFolder logs;
    ManagerWithBackend system(Launch({LoggerConfiguration(logs), "log_level:Info"}));
    std::string const text = "refused\n--- The End With Exit Code: (0) ---\n\x1b]0;owned\x07";
    system.backend->Control().SetFault("Ethernet", "GetEthInfo",
                                       Qor::StandIns::SwitchBackend::FaultSpec::Fault(6, text).Only(1));
    std::string const error = EthernetError(system.manager.Port());
    EXPECT_NE(std::string::npos, error.find(text)) << "the caller gets the text as it is: " << error;
    ASSERT_TRUE(system.manager.Terminate(std::chrono::seconds(60)).ended);

    std::string const all = ReadWholeFile(logs / "manager.log");
    EXPECT_EQ(std::string::npos, all.find('\x1b')) << all;
    EXPECT_EQ(std::string::npos, all.find('\x07')) << all;
    int withText = 0;
    for (std::string const& line : Lines(all))
    {
        if (!line.empty())
        {
            EXPECT_EQ('[', line.front()) << "a line the logger did not begin: " << line;
        }
        if (line.find("refused") != std::string::npos)
        {
            ++withText;
            EXPECT_NE(std::string::npos,
                      line.find("refused\\x0A--- The End With Exit Code: (0) ---\\x0A\\x1B]0;owned\\x07"))
                << line;
        }
    }
    EXPECT_GT(withText, 0) << all;
}

// The manager logs a backend's refusal at Error before it answers the call;
// killed right after the answer, with no chance to flush, it has already
// written those lines to the file.
TEST(ManagerLogTest, RefusalLoggedBeforeAKillIsInTheFile)
{
    TemporaryFolder logs;
    ManagerWithBackend system(Launch({LoggerConfiguration(logs), "log_level:Warning"}));
    system.backend->Control().SetFault("Ethernet", "GetEthInfo",
                                       Qor::StandIns::SwitchBackend::FaultSpec::Fault(6, "refused before the kill"));
    std::string const error = EthernetError(system.manager.Port());
    ASSERT_NE(std::string::npos, error.find("refused before the kill")) << error;
    system.manager.Signal(SIGKILL);
    auto const ending = system.manager.WaitForEnd(std::chrono::seconds(60));
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.signal, SIGKILL);

    std::string const all = ReadWholeFile(logs / "manager.log");
    // The backend client's line, and the facade's, written on the answering thread.
    for (char const* line : {"[ZarnUboSwitchThriftEthernetProxyClient] [error] Error Code: NotFound - Error: refused "
                             "before the kill\n",
                             "[ApplicationServices] [error] Error: refused before the kill\n"})
    {
        EXPECT_NE(std::string::npos, all.find(line)) << line << "\n" << all;
    }
}
