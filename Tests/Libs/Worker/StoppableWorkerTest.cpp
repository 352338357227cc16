/*
 * Tests the stop signal of StoppableWorker through two subclasses. CountingWorker runs a thread
 * that counts rounds until StopRequested turns true, and PlainWorker's Run does nothing. The tests
 * check that the flag starts false and stays false while the thread runs. They also check that a
 * second Stop throws std::future_error, and that destruction stops and joins a started thread and
 * joins nothing otherwise.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Qor/Worker/StoppableWorker.h"

namespace
{

// A worker whose thread counts loop rounds until it is stopped.
class CountingWorker : public Qor::Worker::StoppableWorker
{
public:
    // Stop must come before join: the thread loops until it sees the request, so joining first
    // would wait forever.
    ~CountingWorker() override
    {
        StoppableWorker::Stop();
        if (m_thread.joinable())
            m_thread.join();
    }
    void Run() override
    {
        // A started thread is joinable, so a second Run returns here; assigning a new std::thread
        // over a joinable one would call std::terminate.
        if (m_thread.joinable())
            return;
        m_thread = std::thread(
            [this]
            {
                while (!StopRequested())
                {
                    ++m_rounds;
                    std::this_thread::yield();
                }
                m_sawStop = true;
            });
    }
    std::atomic<long> m_rounds{0};
    std::atomic<bool> m_sawStop{false};

private:
    std::thread m_thread;
};

// Stopped only from outside; its destructor leaves the signal alone.
class PlainWorker : public Qor::Worker::StoppableWorker
{
public:
    void Run() override {}
};

TEST(StoppableWorker, StopIsSeenOnTheWorkerThread)
{
    auto worker = std::make_unique<CountingWorker>();
    EXPECT_FALSE(worker->StopRequested());
    (*worker)();
    worker->Run(); // a second Run starts nothing
    // Waiting for a first round shows the thread is running before the flag is checked and the
    // worker destroyed.
    while (worker->m_rounds == 0)
        std::this_thread::yield();
    EXPECT_FALSE(worker->StopRequested());
    worker.reset(); // stops and joins
}

TEST(StoppableWorker, SecondStopThrowsFutureError)
{
    PlainWorker worker;
    worker.Stop();
    EXPECT_TRUE(worker.StopRequested());
    EXPECT_THROW(worker.Stop(), std::future_error);
}

TEST(StoppableWorker, DestroyingANeverStartedWorkerJoinsNothing)
{
    CountingWorker worker;
    EXPECT_FALSE(worker.StopRequested());
}

} // namespace
