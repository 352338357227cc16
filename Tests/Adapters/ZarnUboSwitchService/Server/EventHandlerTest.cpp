#include "TestSupport.h"

#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchServerEventHandler.h"

#include <thrift/concurrency/FunctionRunner.h>
#include <thrift/concurrency/ThreadFactory.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace Qor::ZarnUboSwitchService::Server::Testing
{
namespace
{

using apache::thrift::concurrency::FunctionRunner;
using apache::thrift::concurrency::ThreadFactory;
using apache::thrift::concurrency::ThreadManager;
using Thrift::ZarnUboSwitchServerEventHandler;

std::shared_ptr<ThreadManager> StartedPool(std::size_t workers)
{
    auto pool = ThreadManager::newSimpleThreadManager(workers, 0);
    pool->threadFactory(std::make_shared<ThreadFactory>(false));
    pool->start();
    return pool;
}

// Connections as the thread-pool server runs them: each holds a worker from
// createContext to deleteContext, and ends when the test lets it.
class Connections
{
public:
    Connections(std::shared_ptr<ThreadManager> pool, ZarnUboSwitchServerEventHandler& handler)
        : m_pool(std::move(pool)),
          m_handler(handler)
    {
    }
    ~Connections() { EndAll(); }

    void Open()
    {
        m_pool->add(std::make_shared<FunctionRunner>(
            [this]
            {
                void* context = m_handler.createContext(nullptr, nullptr);
                m_handler.processContext(context, nullptr);
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    ++m_open;
                    m_wake.wait(lock, [this] { return m_ending > 0; });
                    --m_ending;
                    --m_open;
                }
                m_handler.deleteContext(context, nullptr, nullptr);
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_ended;
            }));
    }
    int Running()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }
    int Ended()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ended;
    }
    void End(int count)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending += count;
        }
        m_wake.notify_all();
    }
    void EndAll() { End(1000); }

private:
    std::shared_ptr<ThreadManager> m_pool;
    ZarnUboSwitchServerEventHandler& m_handler;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_open = 0;
    int m_ending = 0;
    int m_ended = 0;
};

TEST(EventHandlerTest, StatisticsTexts)
{
    auto pool = StartedPool(6);
    ZarnUboSwitchServerEventHandler handler(pool, 9090, 6, 10);
    ASSERT_TRUE(WaitUntil([&] { return pool->idleWorkerCount() == 6; }));
    EXPECT_EQ("Port Number: 9090 (threads in use: 0/6 - connections waiting: 0)", handler.stats(0));
    EXPECT_EQ("[ Port Number: 9090 Worker Count: 6 Idle Worker Count: 6 Total Task Count: 0 Pending Task Count: 0 "
              "Pending Task Count Max: 0 Expired Task Count: 0 State: Started ]",
              handler.fullStats());
    pool->stop();
    EXPECT_EQ("Stopped", handler.StateToString());

    auto unstarted = ThreadManager::newSimpleThreadManager(1, 0);
    EXPECT_EQ("Uninitialized", ZarnUboSwitchServerEventHandler(unstarted, 1, 1, 1).StateToString());
}

TEST(EventHandlerTest, CountsTheCallsOfEachConnection)
{
    auto pool = StartedPool(1);
    ZarnUboSwitchServerEventHandler handler(pool, 9090, 1, 1);
    void* context = handler.createContext(nullptr, nullptr);
    handler.processContext(context, nullptr);
    handler.processContext(context, nullptr);
    EXPECT_EQ(2, *static_cast<int*>(context));
    handler.deleteContext(context, nullptr, nullptr);
}

TEST(EventHandlerTest, PoolGrowsToTheMaximumAndShrinksToTheMinimum)
{
    auto pool = StartedPool(2);
    ZarnUboSwitchServerEventHandler handler(pool, 9090, 2, 4);
    Connections connections(pool, handler);

    // Each connection that leaves no worker idle adds one, up to the maximum.
    for (int open = 1; open <= 4; ++open)
    {
        connections.Open();
        ASSERT_TRUE(WaitUntil([&] { return connections.Running() == open; })) << open;
        std::size_t const expected = std::min(open + 1, 4);
        ASSERT_TRUE(WaitUntil([&] { return pool->workerCount() == expected; })) << open;
    }
    // Beyond it a connection waits.
    connections.Open();
    EXPECT_TRUE(WaitUntil([&] { return pool->pendingTaskCount() == 1; }));
    EXPECT_EQ("Port Number: 9090 (threads in use: 4/4 - connections waiting: 1)", handler.stats(0));
    EXPECT_EQ(4u, pool->workerCount());

    // Connections ending one after the other give the workers back down to the
    // minimum, never below (the first ones end while too few workers are idle).
    // Each ends once the worker of the one before is back: a worker still on
    // its way from an ended connection is not idle, and a connection ending
    // beside it decides on that count and may rightly keep one worker more.
    auto const everyWorkerIdleOrServing = [&]
    { return pool->idleWorkerCount() + static_cast<std::size_t>(connections.Running()) == pool->workerCount(); };
    for (int ended = 1; ended <= 5; ++ended)
    {
        connections.End(1);
        ASSERT_TRUE(WaitUntil([&] { return connections.Ended() == ended && everyWorkerIdleOrServing(); })) << ended;
    }
    EXPECT_TRUE(WaitUntil([&] { return pool->workerCount() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(2u, pool->workerCount());
    handler.StopResizing();
    pool->stop();
}

TEST(EventHandlerTest, NoResizingOnceStoppedOrWhenThePoolIsNotStarted)
{
    auto pool = StartedPool(1);
    ZarnUboSwitchServerEventHandler handler(pool, 9090, 1, 3);
    handler.StopResizing();
    Connections connections(pool, handler);
    connections.Open();
    ASSERT_TRUE(WaitUntil([&] { return connections.Running() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(1u, pool->workerCount());
    connections.EndAll();
    ASSERT_TRUE(WaitUntil([&] { return connections.Ended() == 1; }));
    pool->stop();

    // A stopped pool is left alone (a connection ending during shutdown).
    ZarnUboSwitchServerEventHandler late(pool, 9090, 1, 3);
    late.deleteContext(late.createContext(nullptr, nullptr), nullptr, nullptr);
}

} // namespace
} // namespace Qor::ZarnUboSwitchService::Server::Testing
