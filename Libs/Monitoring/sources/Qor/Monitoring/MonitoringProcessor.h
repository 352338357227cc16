/*
 * Runs collection on a thread of its own, which the constructor starts and the destructor joins.
 * Until the loop reports its end, the destructor keeps signalling the thread to cut blocked calls
 * short. The settings are atomics that each round reads afresh. The wake-up flag is kept under the
 * mutex and paired with the condition variable.
 */
#pragma once

#include "Qor/Monitoring/IMonitoringCollector.h"
#include "Qor/Monitoring/IMonitoringProcessorConfigurator.h"
#include "Qor/Worker/StoppableWorker.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Qor::Monitoring
{

// The collect thread: calls its collector once per period with the daemon's
// one store. A setting change or a stop ends the current wait at once.
class MonitoringProcessor : public Qor::Worker::StoppableWorker, public IMonitoringProcessorConfigurator
{
public:
    // Hands the collector a stop predicate and then starts the thread, so collection is under way
    // before the constructor returns.
    MonitoringProcessor(bool collectMetrics, int collectMetricsPeriod, std::unique_ptr<IMonitoringCollector> collector);
    ~MonitoringProcessor() override;

    void Run() override;
    void Stop() override;
    void SetCollectMetrics(bool collect) override;
    bool IsCollectMetrics() override;
    void SetCollectMetricsPeriod(int seconds) override;
    int GetCollectMetricsPeriod() override;

    void Collect();
    void WaitForCollectIntervalElapsed();

    // One store for the whole process, shared by every instance.
    static Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s monitoringValues;

private:
    void CollectLoop();
    void WakeUp();
    void RequestStopOnce();

    std::atomic<bool> m_collectMetrics;
    std::atomic<int> m_collectMetricsPeriod;
    std::unique_ptr<IMonitoringCollector> m_collector;
    std::unique_ptr<std::thread> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_wakeUp = false;
    std::once_flag m_stopOnce;
    std::atomic<bool> m_collectLoopEnded{false};
};

} // namespace Qor::Monitoring
