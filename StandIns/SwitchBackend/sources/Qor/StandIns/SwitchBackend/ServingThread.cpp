/*
 * Runs a server's serve loop on its own thread and makes starting it a blocking call. Start waits
 * on the connection tracker until the server listens, and a failure inside serve reaches the
 * caller through m_failure. Stop, also run by the destructor, stops the server and joins the
 * thread.
 */
#include "Qor/StandIns/SwitchBackend/ServingThread.h"

#include <chrono>
#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

ServingThread::ServingThread(std::shared_ptr<apache::thrift::server::TServer> server,
                             std::shared_ptr<apache::thrift::transport::TServerSocket> socket,
                             std::shared_ptr<ConnectionTracker> tracker)
    : m_server(std::move(server)),
      m_socket(std::move(socket)),
      m_tracker(std::move(tracker))
{
}

ServingThread::~ServingThread()
{
    Stop();
}

void ServingThread::Start()
{
    // The thread captures this, so it must be joined before the object goes; the destructor's Stop
    // does that.
    m_thread = std::thread(
        [this]
        {
            try
            {
                m_server->serve();
            }
            catch (...)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_failure = std::current_exception();
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        });
    // Listening is quick; the bound only keeps a wedged start from hanging.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        // Up to 200 waits of 50 ms each, about ten seconds; a serve that has already returned or
        // thrown ends the wait early.
        if (m_tracker->WaitUntilServing(std::chrono::milliseconds(50)))
        {
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_finished)
        {
            break;
        }
    }
    // Stopping first joins the thread, so m_failure is final when read below.
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_failure)
    {
        std::rethrow_exception(m_failure);
    }
    throw std::runtime_error("server did not start listening");
}

int ServingThread::Port() const
{
    return m_socket->getPort();
}

void ServingThread::Stop()
{
    // The joinable check makes a second Stop, or a Stop without Start, do nothing.
    if (m_thread.joinable())
    {
        m_server->stop();
        m_thread.join();
    }
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
