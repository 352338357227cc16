// How the manager ends: SIGTERM with calls in flight, the console menu, and
// the monitoring option file it brings up to date at start.

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Support/ManagerWithBackend.h"
#include "Support/ServiceProbes.h"

using namespace QorSystemTest;
using Qor::StandIns::SwitchBackend::FaultSpec;

namespace
{

constexpr char const ClosingZero[] = "--- The End With Exit Code: (0) ---\n";

bool Has(std::string const& text, std::string const& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(ManagerShutdownTest, SigtermWithCallsInFlightEndsCleanly)
{
    ManagerWithBackend system(Launch({"remote_ms_receive_timeout:5000", "maximum_thread_pool_size:4"}));
    system.backend->Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Delay(1000));

    std::atomic<bool> stop{false};
    std::atomic<int> started{0};
    std::vector<std::thread> clients;
    for (int k = 0; k < 8; ++k)
    {
        int const port = k % 2 ? system.manager.Port() : system.manager.SecondPort();
        clients.emplace_back(
            [&, port]
            {
                while (!stop)
                {
                    ++started;
                    try
                    {
                        EthernetPorts(port, 15000);
                    }
                    catch (...)
                    {
                    }
                }
            });
    }
    // Wait until calls have reached the backend, so some are in flight.
    system.backend->Control().WaitForCall("Ethernet", "GetEthInfo", std::chrono::seconds(20));

    auto const ending = system.manager.Terminate(std::chrono::seconds(90));
    stop = true;
    for (auto& client : clients)
        client.join();

    ASSERT_TRUE(ending.ended) << system.manager.Output();
    EXPECT_TRUE(ending.exited) << "signal " << ending.signal;
    EXPECT_EQ(ending.exitCode, 0);
    std::string const output = system.manager.Output();
    EXPECT_TRUE(output.size() >= sizeof ClosingZero - 1 &&
                output.compare(output.size() - (sizeof ClosingZero - 1), std::string::npos, ClosingZero) == 0)
        << output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
}

TEST(ManagerShutdownTest, SigtermRightAfterStartIsNotLost)
{
    ManagerWithBackend system(Launch({}, "", false));
    // Sent at once: while the manager is still starting.
    system.manager.Signal(SIGTERM);
    auto const ending = system.manager.WaitForEnd(std::chrono::seconds(60));
    ASSERT_TRUE(ending.ended);
    // Either it ended before blocking signals (killed by SIGTERM) or the
    // signal waited for it: never a manager that runs on.
    if (ending.exited)
    {
        EXPECT_EQ(ending.exitCode, 0);
        EXPECT_TRUE(Has(system.manager.Output(), ClosingZero));
    }
    else
    {
        EXPECT_EQ(ending.signal, SIGTERM);
    }
}

TEST(ManagerShutdownTest, SigintEndsWithoutTheClosingLine)
{
    ManagerWithBackend system;
    system.manager.Signal(SIGINT);
    auto const ending = system.manager.WaitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.signal, SIGINT);
    EXPECT_FALSE(Has(system.manager.Output(), "--- The End With Exit Code"));
}

TEST(ManagerShutdownTest, ConsoleMenuServesUntilX)
{
    // The menu reads "v", then a line for the switch menu and its exit, then "x".
    ManagerWithBackend system(Launch({"running_mode:console"}, "v\ns\nx\nx\n", false));
    auto const ending = system.manager.WaitForEnd(std::chrono::seconds(60));
    ASSERT_TRUE(ending.ended) << system.manager.Output();
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.exitCode, 0);
    std::string const output = system.manager.Output();
    EXPECT_TRUE(Has(output, "<S/s> Switch Menu\n<H/h> Print Usage\n<V/v> Print Version\n")) << output;
    EXPECT_TRUE(Has(output, "<X/x> To eXit From This Menu, <Space> To Display Menu: ")) << output;
    EXPECT_TRUE(Has(output, ClosingZero)) << output;
}

TEST(ManagerShutdownTest, ConsoleMenuEndsAtTheEndOfInput)
{
    ManagerWithBackend system(Launch({"running_mode:Console"}, "", false));
    auto const ending = system.manager.WaitForEnd(std::chrono::seconds(60));
    ASSERT_TRUE(ending.ended) << system.manager.Output();
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_TRUE(Has(system.manager.Output(), ClosingZero));
}

TEST(ManagerShutdownTest, NormalStartPrintsTheVersionFirstAndKeepsItsFilesInTheDataFolder)
{
    ManagerWithBackend system(Launch({"switch_monitoring_options_filename:Monitoring.json"}));
    EXPECT_GT(EthernetPorts(system.manager.Port()), 0u);
    auto const ending = system.manager.Terminate(std::chrono::seconds(60));
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.exitCode, 0);
    std::string const output = system.manager.Output();
    auto const version = output.find("project name: ZarnUBOSwitchManager version: 2.2.24 ");
    ASSERT_NE(version, std::string::npos) << output;
    EXPECT_LT(version, output.find("ApplicationServices -> ")) << output;
    // The monitoring file is written only when the management address could be read.
    std::string const monitoring = ReadWholeFile(system.manager.DataFolder() + "/Monitoring.json");
    if (!monitoring.empty())
    {
        EXPECT_TRUE(Has(monitoring, "\"CollectMetrics\"")) << monitoring;
    }
}
