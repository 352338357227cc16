/*
 * Runs a thread that waits out the split period on a condition variable and then asks its
 * RedirectOutput to split. SplitNow lets other threads split the same file, and m_splitMutex keeps
 * to one split at a time.
 */
#include "Qor/RedirectOutput/RedirectOutputWorker.h"

#include <chrono>

namespace Qor
{
namespace RedirectOutput
{

RedirectOutputWorker::RedirectOutputWorker(RedirectOutput&& output, int splitPeriodSeconds, long maximumSize)
    : m_output(std::move(output)),
      m_splitPeriodSeconds(splitPeriodSeconds),
      m_maximumSize(maximumSize)
{
}

RedirectOutputWorker::~RedirectOutputWorker()
{
    StoppableWorker::Stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Notifying under m_mutex means the loop is either waiting and wakes, or has not yet
        // checked StopRequested and will see it.
        m_wake.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void RedirectOutputWorker::Run()
{
    if (m_thread.joinable())
        return;
    // The thread gets its own copy of m_output; both copies hold the same path and stream, so they
    // split the same file.
    m_thread = std::thread(&RedirectOutputWorker::Loop, this, m_output);
}

void RedirectOutputWorker::Loop(RedirectOutput output)
{
    auto const stopped = [this] { return StopRequested(); };
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!StopRequested())
    {
        if (m_splitPeriodSeconds < 1)
        {
            m_wake.wait(lock, stopped);
            return;
        }
        auto const due = std::chrono::steady_clock::now() + std::chrono::seconds(m_splitPeriodSeconds);
        if (m_wake.wait_until(lock, due, stopped))
            return;
        // m_mutex is released during the split so a slow split does not hold up the destructor's
        // notify.
        lock.unlock();
        SplitUnderLock(output);
        lock.lock();
    }
}

bool RedirectOutputWorker::SplitNow()
{
    if (m_splitPeriodSeconds < 1)
        return false;
    return SplitUnderLock(m_output);
}

bool RedirectOutputWorker::SplitUnderLock(RedirectOutput& output)
{
    std::lock_guard<std::mutex> lock(m_splitMutex);
    try
    {
        return output.Split(m_maximumSize);
    }
    catch (...)
    {
        // A banner provider that fails must not end the process; the next
        // check tries again.
        return false;
    }
}

} // namespace RedirectOutput
} // namespace Qor
