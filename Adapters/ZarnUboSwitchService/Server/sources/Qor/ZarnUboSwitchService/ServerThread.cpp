/*
 * Runs a server on a thread that the constructor starts. The server's Open() blocks while it
 * serves, and the loop reopens it after every return until the inherited stop flag is set.
 * Failures of Open() are logged and retried after a pause that doubles from RestartPause up to
 * LongestRetryPause. Shutting down needs two steps in order: Stop() so the loop does not reopen,
 * then Close() so the blocking Open() returns. The destructor adds the join.
 */
#include "Qor/ZarnUboSwitchService/ServerThread.h"

#include "qor/logging/LogMacros.h"

#include <algorithm>
#include <exception>

namespace Qor::ZarnUboSwitchService::Server
{

ServerThread::ServerThread(std::unique_ptr<Service::IZarnUboSwitchServer> server,
                           std::shared_ptr<qor::logging::ILogger> logger)
    : m_server(std::move(server)),
      m_logger(std::move(logger))
{
    // The thread calls Serve() directly, never through the virtual Run(), so that it
    // does not race with the vtable changes of construction and destruction.
    m_thread = std::thread([this] { Serve(); });
}

ServerThread::~ServerThread()
{
    QOR_LOG_INFO(m_logger, "+++ Server shutdown is required +++");
    // Only the owner stops these objects; an earlier Stop() must not make this one throw.
    if (!StopRequested())
    {
        Stop();
    }
    // Close() makes the blocking Open() return; without it the join below would wait on a server
    // that is still serving.
    m_server->Close();
    // With the stop flag set and the server closed, the loop exits once Open() returns and the
    // short pause sees the flag, so the join can finish.
    if (m_thread.joinable())
    {
        QOR_LOG_INFO(m_logger, "+++ Server is shutting down +++");
        m_thread.join();
    }
}

void ServerThread::StopAccepting()
{
    if (!StopRequested())
    {
        Stop();
    }
    m_server->Close();
}

void ServerThread::Run()
{
    // Serves on the calling thread, separately from the thread the constructor started.
    Serve();
}

void ServerThread::Serve()
{
    QOR_LOG_INFO(m_logger, "+++ Server is starting +++");
    // Carried across iterations. Failures 1 to 6 pause 100, 200, 400, 800, 1600 and 3200 ms, and
    // every later failure stays at 3200 ms.
    auto retryPause = RestartPause;
    while (!StopRequested())
    {
        QOR_LOG_INFO(m_logger, "+++ Server is started +++");
        auto pause = RestartPause;
        try
        {
            m_server->Open();
            // A normal return from Open() resets the backoff, and the loop still pauses for
            // RestartPause before reopening.
            retryPause = RestartPause;
        }
        catch (const std::exception& e)
        {
            QOR_LOG_ERROR(m_logger, "+++ Server failed: " << e.what() << " +++");
            pause = retryPause;
            retryPause = std::min(retryPause * 2, LongestRetryPause);
        }
        catch (...)
        {
            QOR_LOG_ERROR(m_logger, "+++ Server failed with an unknown exception +++");
            pause = retryPause;
            retryPause = std::min(retryPause * 2, LongestRetryPause);
        }
        QOR_LOG_INFO(m_logger, "+++ Server is shutdown +++");
        Pause(pause);
    }
}

void ServerThread::Pause(std::chrono::milliseconds duration) const
{
    auto const end = std::chrono::steady_clock::now() + duration;
    for (auto now = std::chrono::steady_clock::now(); now < end && !StopRequested();
         now = std::chrono::steady_clock::now())
    {
        // Each slice is at most RestartPause, so a stop request is seen within about 100 ms; a
        // 3200 ms pause takes up to 32 slices.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, RestartPause));
    }
}

} // namespace Qor::ZarnUboSwitchService::Server
