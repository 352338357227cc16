/*
 * Grows and shrinks a Thrift thread pool from the server's connection events. createContext and
 * deleteContext run on the worker serving a connection; they only read the pool's counts and queue
 * an add or remove request. A resizer thread started in the constructor takes the requests in
 * order and applies them after reading the counts again. One mutex guards the request queue and
 * the stopping flag. StopResizing drops pending requests and joins the resizer, and from then on
 * every request is ignored. processContext counts calls per connection in the int each context
 * owns, and logs the full pool state on the first call overall and every hundredth after it.
 */
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchServerEventHandler.h"

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

#include <exception>
#include <sstream>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

using apache::thrift::concurrency::ThreadManager;
using apache::thrift::protocol::TProtocol;
using apache::thrift::transport::TTransport;

namespace
{

// Requests beyond this many waiting ones add nothing: each change is one worker.
constexpr std::size_t MaximumWaitingChanges = 64;

} // namespace

// minimum and maximum are used as given. The resizer starts in the body, after every member it
// touches is built, and then waits on m_wake.
ZarnUboSwitchServerEventHandler::ZarnUboSwitchServerEventHandler(std::shared_ptr<ThreadManager> pool, int port,
                                                                 std::uint32_t minimum, std::uint32_t maximum)
    : m_pool(std::move(pool)),
      m_port(port),
      m_minimum(minimum),
      m_maximum(maximum),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("ZarnUboSwitchServerEventHandler"))
{
    QOR_LOG_WARNING(m_logger, " Initial State " << fullStats());
    m_resizer = std::thread([this] { ResizeLoop(); });
}

ZarnUboSwitchServerEventHandler::~ZarnUboSwitchServerEventHandler()
{
    // Joins the resizer before the members it uses are destroyed. This is harmless after an
    // earlier StopResizing, because the thread is then no longer joinable.
    StopResizing();
}

void ZarnUboSwitchServerEventHandler::preServe()
{
    QOR_LOG_DEBUG(m_logger, " preServe " << stats(0));
}

void* ZarnUboSwitchServerEventHandler::createContext(std::shared_ptr<TProtocol>, std::shared_ptr<TProtocol>)
{
    QOR_LOG_DEBUG(m_logger, " createContext " << stats(0));
    // This worker is busy with the new connection, so no idle worker means none for the next one.
    if (PoolStarted() && m_pool->idleWorkerCount() == 0 && m_pool->workerCount() < m_maximum)
    {
        Request(Change::AddWorker);
    }
    // Each connection owns a heap int that counts its calls; processContext increments it and
    // deleteContext frees it.
    return new int(0);
}

void ZarnUboSwitchServerEventHandler::deleteContext(void* context, std::shared_ptr<TProtocol>,
                                                    std::shared_ptr<TProtocol>)
{
    // stats(1) leaves the worker still ending this connection out of the in-use figure.
    QOR_LOG_DEBUG(m_logger, " deleteContext " << stats(1));
    if (PoolStarted())
    {
        auto const idle = m_pool->idleWorkerCount();
        auto const workers = m_pool->workerCount();
        // Example: with 4 workers and 2 idle, 2 >= 4>>1 = 2, so a removal is requested if the
        // minimum is below 4. With 3 workers, 3>>1 = 1, so one idle worker is enough.
        if (idle >= (workers >> 1) && m_minimum < m_pool->workerCount())
        {
            Request(Change::RemoveWorker);
        }
    }
    delete static_cast<int*>(context);
}

void ZarnUboSwitchServerEventHandler::processContext(void* context, std::shared_ptr<TTransport>)
{
    // A null context has no counter, so only the global count below is taken.
    if (auto* connectionCalls = static_cast<int*>(context))
    {
        ++*connectionCalls;
        QOR_LOG_DEBUG(m_logger, " Client call per connection #" << *connectionCalls);
    }
    // fetch_add returns the previous value, so calls 0, 100, 200 and so on log.
    if (m_calls.fetch_add(1) % 100 == 0)
    {
        QOR_LOG_WARNING(m_logger, " Full State " << fullStats());
    }
}

std::string ZarnUboSwitchServerEventHandler::stats(int n) const
{
    auto const workers = m_pool->workerCount();
    // Example: 5 workers, 3 idle and n = 1 give 1 in use.
    auto const inUse = static_cast<std::uint64_t>(workers) - static_cast<std::uint64_t>(n) -
                       static_cast<std::uint64_t>(m_pool->idleWorkerCount());
    std::ostringstream text;
    text << "Port Number: " << m_port << " (threads in use: " << inUse << "/" << workers
         << " - connections waiting: " << m_pool->pendingTaskCount() << ")";
    return text.str();
}

std::string ZarnUboSwitchServerEventHandler::fullStats() const
{
    std::ostringstream text;
    text << "[ "
         << "Port Number: " << m_port << " Worker Count: " << m_pool->workerCount()
         << " Idle Worker Count: " << m_pool->idleWorkerCount() << " Total Task Count: " << m_pool->totalTaskCount()
         << " Pending Task Count: " << m_pool->pendingTaskCount()
         << " Pending Task Count Max: " << m_pool->pendingTaskCountMax()
         << " Expired Task Count: " << m_pool->expiredTaskCount() << " State: " << StateToString() << " ]";
    return text.str();
}

std::string ZarnUboSwitchServerEventHandler::StateToString() const
{
    switch (m_pool->state())
    {
    case ThreadManager::STARTING:
        return "Starting";
    case ThreadManager::STARTED:
        return "Started";
    case ThreadManager::JOINING:
        return "Joining";
    case ThreadManager::STOPPING:
        return "Stopping";
    case ThreadManager::STOPPED:
        return "Stopped";
    // Any state not listed above is reported as Uninitialized.
    default:
        return "Uninitialized";
    }
}

void ZarnUboSwitchServerEventHandler::StopResizing()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Pending changes are dropped, so the resizer leaves at its next wake without applying
        // them. A change already inside Apply finishes before the join below returns.
        m_changes.clear();
    }
    m_wake.notify_all();
    // A call from the resizer thread itself skips the join, since a thread cannot join itself.
    if (m_resizer.joinable() && m_resizer.get_id() != std::this_thread::get_id())
    {
        m_resizer.join();
    }
}

void ZarnUboSwitchServerEventHandler::Request(Change change)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Once stopping, requests are dropped, and so are requests beyond 64 waiting. Apply reads
        // fresh counts, so a dropped duplicate loses nothing.
        if (m_stopping || m_changes.size() >= MaximumWaitingChanges)
        {
            return;
        }
        m_changes.push_back(change);
    }
    m_wake.notify_one();
}

void ZarnUboSwitchServerEventHandler::ResizeLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        // The predicate guards against spurious wakeups, and stopping wins over any pending
        // change.
        m_wake.wait(lock, [this] { return m_stopping || !m_changes.empty(); });
        if (m_stopping)
        {
            return;
        }
        Change const change = m_changes.front();
        m_changes.pop_front();
        // The lock is released while a change runs, so workers calling Request are not blocked
        // while removeWorker waits for a worker to end.
        lock.unlock();
        Apply(change);
        lock.lock();
    }
}

void ZarnUboSwitchServerEventHandler::Apply(Change change)
{
    // The counts are read again: connections may have come and gone since the request.
    try
    {
        // A pool that is stopping, joining or not yet started is never resized.
        if (!PoolStarted())
        {
            return;
        }
        if (change == Change::AddWorker)
        {
            if (m_pool->idleWorkerCount() == 0 && m_pool->workerCount() < m_maximum)
            {
                m_pool->addWorker(1);
                QOR_LOG_WARNING(m_logger, " No idle threads, added a new worker thread " << stats(0));
                QOR_LOG_WARNING(m_logger, " Full State " << fullStats());
            }
        }
        // Only with a worker idle does the removal end at once (that worker ends).
        else if (m_pool->idleWorkerCount() > 0 && m_minimum < m_pool->workerCount())
        {
            m_pool->removeWorker(1);
            QOR_LOG_WARNING(m_logger, " Too many idle threads, deleted a worker thread " << stats(0));
            QOR_LOG_WARNING(m_logger, " Full State " << fullStats());
        }
    }
    catch (const std::exception& e)
    {
        QOR_LOG_ERROR(m_logger, " Resizing the worker pool failed: " << e.what());
    }
    catch (...)
    {
        QOR_LOG_ERROR(m_logger, " Resizing the worker pool failed");
    }
}

bool ZarnUboSwitchServerEventHandler::PoolStarted() const
{
    return m_pool->state() == ThreadManager::STARTED;
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
