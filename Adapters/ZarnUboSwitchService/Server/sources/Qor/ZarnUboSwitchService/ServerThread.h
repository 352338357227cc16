#pragma once

#include "Qor/Worker/StoppableWorker.h"
#include "Qor/ZarnUboSwitchService/Service/IZarnUboSwitchServer.h"
#include "qor/logging/ILogger.h"

#include <chrono>
#include <memory>
#include <thread>

namespace Qor::ZarnUboSwitchService::Server
{

// The thread shared by the server thread objects: it serves, and serves again after
// each return, until the object is destroyed. A failing Open() (port taken, out of
// file descriptors) is logged and retried after a pause that grows while it keeps
// failing, so the thread never ends for it. Destroying the object stops the server
// and joins the thread.
class ServerThread : public Worker::StoppableWorker
{
public:
    ~ServerThread() override;

    void Run() override;

    // Stops the server at once (no new connection is accepted) without waiting for
    // its thread; the destructor then joins it. Safe to call again.
    void StopAccepting();

    static constexpr std::chrono::milliseconds RestartPause{100};
    static constexpr std::chrono::milliseconds LongestRetryPause{3200};

protected:
    ServerThread(std::unique_ptr<Service::IZarnUboSwitchServer> server, std::shared_ptr<qor::logging::ILogger> logger);

private:
    void Serve();
    // Sleeps in short slices so that a stop request ends the pause early.
    void Pause(std::chrono::milliseconds duration) const;

    std::unique_ptr<Service::IZarnUboSwitchServer> m_server;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    std::thread m_thread;
};

} // namespace Qor::ZarnUboSwitchService::Server
