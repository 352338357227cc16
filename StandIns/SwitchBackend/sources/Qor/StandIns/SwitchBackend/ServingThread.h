#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <thrift/server/TServer.h>
#include <thrift/transport/TServerSocket.h>

#include "Qor/StandIns/SwitchBackend/ConnectionTracker.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// Runs one Thrift server on a thread of its own, from Start until Stop.
class ServingThread
{
public:
    ServingThread(std::shared_ptr<apache::thrift::server::TServer> server,
                  std::shared_ptr<apache::thrift::transport::TServerSocket> socket,
                  std::shared_ptr<ConnectionTracker> tracker);
    ~ServingThread();
    ServingThread(ServingThread const&) = delete;
    ServingThread& operator=(ServingThread const&) = delete;

    // Returns once the server listens; throws what made it fail to.
    void Start();
    // The port the server listens on (the chosen one when 0 was asked).
    int Port() const;
    // Stops accepting, ends the open connections and joins the thread.
    void Stop();

private:
    std::shared_ptr<apache::thrift::server::TServer> m_server;
    std::shared_ptr<apache::thrift::transport::TServerSocket> m_socket;
    std::shared_ptr<ConnectionTracker> m_tracker;
    std::thread m_thread;
    std::mutex m_mutex;
    std::exception_ptr m_failure;
    bool m_finished = false;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
