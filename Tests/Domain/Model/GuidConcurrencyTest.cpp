/*
 * Checks Guid's static members under concurrent use: Generate called from eight threads must never
 * repeat a value, and Empty must give every thread the same object. Each thread writes only its
 * own slot of a vector sized before the threads start, so the test itself needs no lock, and the
 * results are read only after every join.
 */
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using Qor::ZarnUboSwitch::Domain::Common::Guid;

TEST(GuidConcurrencyTest, GenerateFromManyThreadsGivesDistinctValues)
{
    constexpr int ThreadCount = 8;
    constexpr int PerThread = 500;
    std::vector<std::vector<Guid>> generated(ThreadCount);
    std::vector<std::thread> threads;
    for (int index = 0; index < ThreadCount; ++index)
    {
        threads.emplace_back(
            [&generated, index]
            {
                for (int count = 0; count < PerThread; ++count)
                {
                    generated[index].push_back(Guid::Generate());
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    std::set<Guid> all;
    for (const auto& list : generated)
    {
        all.insert(list.begin(), list.end());
    }
    // The set drops duplicates, so its size equals all 4000 values only if none repeated.
    EXPECT_EQ(static_cast<std::size_t>(ThreadCount * PerThread), all.size());
}

TEST(GuidConcurrencyTest, EmptyIsOneInstanceAcrossThreads)
{
    std::vector<const Guid*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < seen.size(); ++index)
    {
        threads.emplace_back([&seen, index] { seen[index] = &Guid::Empty(); });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    for (const Guid* instance : seen)
    {
        EXPECT_EQ(&Guid::Empty(), instance);
    }
}
