#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Qor/SystemTools/ProcessRunner.h"
#include "Qor/SystemTools/SystemTools.h"

using Qor::SystemTools::ProcessRunner;
using Qor::SystemTools::SystemTools;

// Children started at the same moment from several threads must not inherit
// each other's pipes: a leaked write end would hold a run until another
// child ends, and outputs would mix.
TEST(ProcessRunnerConcurrency, ParallelRunsKeepTheirOwnOutput)
{
    constexpr int threads = 8;
    constexpr int rounds = 10;
    std::vector<std::thread> workers;
    std::vector<int> mismatches(threads, 0);
    for (int t = 0; t < threads; ++t)
    {
        workers.emplace_back(
            [t, &mismatches]
            {
                for (int round = 0; round < rounds; ++round)
                {
                    std::string const text = "thread " + std::to_string(t) + " round " + std::to_string(round);
                    auto const result =
                        ProcessRunner::Run({"/bin/sh", "-c", "sleep 0.01; printf '%s' \"$1\"", "sh", text});
                    if (!result.Succeeded() || result.output != text)
                        ++mismatches[t];
                }
            });
    }
    for (auto& worker : workers)
        worker.join();
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

// Each thread waits for its own background child with a time-out; the
// SIGCHLD of one child may be taken by the other thread's wait.
TEST(ProcessRunnerConcurrency, TimedWaitsOnSeveralThreadsAllSeeTheirChild)
{
    constexpr int threads = 4;
    std::vector<std::thread> workers;
    std::vector<int> results(threads, -1);
    for (int t = 0; t < threads; ++t)
    {
        workers.emplace_back(
            [t, &results]
            {
                std::string const command =
                    "/bin/sh -c \"sleep 0." + std::to_string(t + 1) + "; exit " + std::to_string(10 + t) + "\"";
                pid_t const pid = SystemTools::ExecuteBackgroundCommand(command.c_str());
                std::uint64_t status = 0;
                if (SystemTools::WaitEndBackgroundCommand(pid, 20000, status))
                    results[t] = static_cast<int>(status);
                ::waitpid(pid, nullptr, 0);
            });
    }
    for (auto& worker : workers)
        worker.join();
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(results[t], 10 + t);
}
