#include "Qor/Monitoring/MonitoringProcessor.h"

#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <chrono>
#include <csignal>
#include <exception>
#include <pthread.h>
#include <syslog.h>

namespace Qor::Monitoring
{

Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s MonitoringProcessor::monitoringValues;

namespace
{

extern "C" void IgnoreInterrupt(int) {}

// The signal that cuts a blocked socket call of the collect thread short. Its
// handler does nothing and is installed without SA_RESTART, so the call fails
// with EINTR; the signal is only ever sent to the collect thread at a stop.
int InterruptSignal()
{
    static const int signalNumber = []
    {
        struct sigaction action
        {
        };
        action.sa_handler = IgnoreInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGRTMIN, &action, nullptr);
        return SIGRTMIN;
    }();
    return signalNumber;
}

} // namespace

MonitoringProcessor::MonitoringProcessor(bool collectMetrics, int collectMetricsPeriod,
                                         std::unique_ptr<IMonitoringCollector> collector)
    : m_collectMetrics(collectMetrics),
      m_collectMetricsPeriod(collectMetricsPeriod),
      m_collector(std::move(collector))
{
    m_collector->SetStopRequested([this] { return StopRequested(); });
    InterruptSignal();
    Run();
}

MonitoringProcessor::~MonitoringProcessor()
{
    SnmpLog(LOG_INFO, "MonitoringProcessor Closing\n");
    RequestStopOnce();
    WakeUp();
    if (m_thread && m_thread->joinable())
    {
        // A query blocked on a silent or trickling peer would hold the join for
        // as long as its time-outs allow. The library retries an interrupted
        // read a few times, so the signal goes on until the thread has ended.
        while (!m_collectLoopEnded.load())
        {
            pthread_kill(m_thread->native_handle(), InterruptSignal());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_thread->join();
    }
    m_thread.reset();
    SnmpLog(LOG_INFO, "MonitoringProcessor Closed\n");
}

void MonitoringProcessor::Run()
{
    if (!m_thread)
    {
        m_thread = std::make_unique<std::thread>(&MonitoringProcessor::CollectLoop, this);
    }
}

void MonitoringProcessor::Stop()
{
    RequestStopOnce();
    WakeUp();
}

// The stop signal is one-shot; Stop() followed by destruction must not throw.
void MonitoringProcessor::RequestStopOnce()
{
    std::call_once(m_stopOnce, [this] { StoppableWorker::Stop(); });
}

void MonitoringProcessor::WakeUp()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_wakeUp = true;
    }
    m_condition.notify_all();
}

void MonitoringProcessor::SetCollectMetrics(bool collect)
{
    if (m_collectMetrics.exchange(collect) != collect)
    {
        WakeUp();
    }
}

bool MonitoringProcessor::IsCollectMetrics()
{
    return m_collectMetrics.load();
}

void MonitoringProcessor::SetCollectMetricsPeriod(int seconds)
{
    if (m_collectMetricsPeriod.exchange(seconds) != seconds)
    {
        WakeUp();
    }
}

int MonitoringProcessor::GetCollectMetricsPeriod()
{
    return m_collectMetricsPeriod.load();
}

void MonitoringProcessor::Collect()
{
    try
    {
        m_collector->Collect(&monitoringValues);
    }
    catch (const std::exception& e)
    {
        SnmpLog(LOG_ERR, "Error: %s\n", Qor::ZarnUboSwitch::Domain::Dto::TextForm::Escape(e.what()).c_str());
    }
    catch (...)
    {
        SnmpLog(LOG_ERR, "Error: %s\n", "unknown exception");
    }
}

void MonitoringProcessor::WaitForCollectIntervalElapsed()
{
    const auto period = std::chrono::nanoseconds(static_cast<int64_t>(m_collectMetricsPeriod.load()) * 1000000000LL);
    std::unique_lock<std::mutex> guard(m_mutex);
    const bool pending = m_wakeUp;
    m_wakeUp = false;
    if (pending)
    {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + period;
    // A flag set during the wait stays set, so the next wait returns at once.
    m_condition.wait_until(guard, deadline, [this] { return m_wakeUp; });
}

void MonitoringProcessor::CollectLoop()
{
    try
    {
        while (!StopRequested())
        {
            WaitForCollectIntervalElapsed();
            if (StopRequested() || !m_collectMetrics.load())
            {
                continue;
            }
            Collect();
        }
    }
    catch (...)
    {
        // Nothing may escape the thread; the processor simply stops collecting.
    }
    m_collectLoopEnded = true;
}

} // namespace Qor::Monitoring
