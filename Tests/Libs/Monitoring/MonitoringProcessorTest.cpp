/*
 * Checks MonitoringProcessor's collect thread with collectors that count calls, throw on purpose
 * or block in a socket read. It covers period changes during a wait, switching collection off and
 * on, non-positive periods, repeated stops, and destruction both during an hour-long wait and
 * during a blocked read. Each processor is built with the collect flag, the period in seconds and
 * the collector, and its thread passes the static monitoringValues store to Collect.
 */
#include "Qor/Monitoring/MonitoringProcessor.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using Qor::Monitoring::MonitoringProcessor;
using Store = Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s;

// Shared between the test and the collect thread, hence atomic; failFirst counts down the calls
// that still throw.
struct Calls
{
    std::atomic<int> count{0};
    std::atomic<Store*> store{nullptr};
    std::atomic<int> failFirst{0};
};

class CountingCollector : public Qor::Monitoring::IMonitoringCollector
{
public:
    explicit CountingCollector(Calls& calls)
        : m_calls(calls)
    {
    }
    void Collect(Store* values) override
    {
        m_calls.store = values;
        ++m_calls.count;
        if (m_calls.failFirst > 0)
        {
            --m_calls.failFirst;
            throw std::runtime_error("collector failed");
        }
    }

private:
    Calls& m_calls;
};

std::unique_ptr<MonitoringProcessor> Processor(Calls& calls, bool collect, int period)
{
    return std::make_unique<MonitoringProcessor>(collect, period, std::make_unique<CountingCollector>(calls));
}

// Polls every millisecond for up to 20 s, then checks once more, so a condition met right at the
// deadline still counts.
bool WaitFor(const std::function<bool()>& condition)
{
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;)
    {
        if (condition())
        {
            return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

constexpr int Hour = 3600;

TEST(MonitoringProcessorTest, ChangeDuringWaitGivesTwoCollectionsBackToBack)
{
    Calls calls;
    auto processor = Processor(calls, true, Hour);
    // Setting an equal period and an unchanged flag does not wake the thread, so no collect
    // happens within 150 ms of the hour-long wait.
    std::this_thread::sleep_for(50ms);
    processor->SetCollectMetricsPeriod(Hour); // equal: no wake-up
    processor->SetCollectMetrics(true);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(0, calls.count);

    // A different period wakes the wait, giving two collections in a row, after which the thread
    // waits the new period of Hour + 1 s.
    processor->SetCollectMetricsPeriod(Hour + 1);
    EXPECT_EQ(Hour + 1, processor->GetCollectMetricsPeriod());
    ASSERT_TRUE(WaitFor([&] { return calls.count == 2; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(2, calls.count) << "then the new period applies";
    // The collector is handed the processor's static store.
    EXPECT_EQ(&MonitoringProcessor::monitoringValues, calls.store.load());
}

TEST(MonitoringProcessorTest, CollectionOffMakesNoCallsAndOnResumes)
{
    Calls calls;
    auto processor = Processor(calls, false, 0);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(0, calls.count);
    EXPECT_FALSE(processor->IsCollectMetrics());
    processor->SetCollectMetrics(true);
    ASSERT_TRUE(WaitFor([&] { return calls.count > 10; })) << "period 0 collects without pause";
    processor->SetCollectMetrics(false);
    std::this_thread::sleep_for(20ms);
    const int settled = calls.count;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(settled, calls.count);
}

TEST(MonitoringProcessorTest, NegativePeriodCollectsWithoutPauseAndSurvivesFailures)
{
    Calls calls;
    calls.failFirst = 3;
    // The three throwing collects are caught in the thread, which goes on collecting without a
    // pause at a negative period.
    auto processor = Processor(calls, true, -3);
    ASSERT_TRUE(WaitFor([&] { return calls.count > 10; }));
}

TEST(MonitoringProcessorTest, StopThenDestructionAndDestructionWhileWaiting)
{
    Calls calls;
    auto processor = Processor(calls, true, Hour);
    // Stop can be called twice, and destroying a stopped processor does not throw.
    processor->Stop();
    EXPECT_TRUE(processor->StopRequested());
    EXPECT_NO_THROW(processor->Stop());
    EXPECT_NO_THROW(processor.reset());

    auto waiting = Processor(calls, true, Hour);
    waiting->Run(); // already running: no second thread
    std::this_thread::sleep_for(20ms);
    EXPECT_NO_THROW(waiting.reset()) << "ends the hour-long wait at once";
    // Neither processor reached a collect within its hour-long period.
    EXPECT_EQ(0, calls.count);
}

// Blocks in a read of a socket on which nothing ever arrives, as a query to a
// silent peer does; the socket's own time-out ends the read after 30 s.
class BlockedReadCollector : public Qor::Monitoring::IMonitoringCollector
{
public:
    BlockedReadCollector(std::atomic<bool>& reading, std::atomic<int>& error)
        : m_reading(reading),
          m_error(error)
    {
        // The other end is never written, so recv on m_sockets[0] waits until the time-out runs
        // out or a signal interrupts it.
        socketpair(AF_UNIX, SOCK_STREAM, 0, m_sockets);
        timeval timeout{30, 0};
        setsockopt(m_sockets[0], SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    }
    ~BlockedReadCollector() override
    {
        close(m_sockets[0]);
        close(m_sockets[1]);
    }
    void Collect(Store*) override
    {
        m_reading = true;
        char byte;
        if (recv(m_sockets[0], &byte, 1, 0) < 0)
        {
            // errno is kept so the test can tell an interruption by a signal (EINTR) from the
            // time-out.
            m_error = errno;
        }
    }

private:
    std::atomic<bool>& m_reading;
    std::atomic<int>& m_error;
    int m_sockets[2] = {-1, -1};
};

TEST(MonitoringProcessorTest, DestructionCutsABlockedReadShort)
{
    std::atomic<bool> reading{false};
    std::atomic<int> error{0};
    auto processor =
        std::make_unique<MonitoringProcessor>(true, 0, std::make_unique<BlockedReadCollector>(reading, error));
    // Destruction starts only once Collect is inside recv.
    ASSERT_TRUE(WaitFor([&] { return reading.load(); }));
    const auto start = std::chrono::steady_clock::now();
    processor.reset();
    // The 15 s bound is well below the 30 s socket time-out, so passing means destruction cut the
    // read short, and EINTR shows a signal did it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s) << "the read's own time-out ran out";
    EXPECT_EQ(EINTR, error.load());
}

} // namespace
