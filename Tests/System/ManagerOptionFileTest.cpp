// The manager with the real logging library: the option-file watcher changes
// the log level at run time, and the end is logged.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Support/ManagerWithBackend.h"
#include "Support/ServiceProbes.h"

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

} // namespace

TEST(ManagerOptionFileTest, LogLevelFollowsTheOptionFileAndTheEndIsLogged)
{
    TemporaryFolder logs;
    Write(logs / "Loggers.json", std::string(R"({"version":"1.0.0","loggers":[{"name":"spd","libraryPath":")") +
                                     QOR_SPD_LOGGER_LIBRARY + R"(","LoggerPath":")" + (logs / "manager") +
                                     R"(","Extension":"log","ForceFlush":true}]})");
    std::string const log = logs / "manager.log";
    ManagerWithBackend system(Launch({"logger_configurations_path:" + (logs / "Loggers.json"), "log_level:Warning"}));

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
    // The call at Warning left no Info line, the call at Info did (the start-up block is logged whatever the level).
    EXPECT_GT(all.find("[CommandHandler] [info]"), changed) << all;
    EXPECT_NE(all.find("[CommandHandler] [info]"), std::string::npos) << all;
    EXPECT_NE(all.find("Signal 15 caught! Exiting(0)..."), std::string::npos) << all;
    EXPECT_NE(all.find("--- The End With Exit Code: (0) ---"), std::string::npos) << all;
    EXPECT_LT(all.find("Signal 15 caught!"), all.find("--- The End With Exit Code: (0) ---"));
}
