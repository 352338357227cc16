#pragma once

#include <memory>
#include <thread>

#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/server/TThreadedServer.h>
#include <thrift/transport/TServerSocket.h>

namespace QorTest
{

// A real multiplexed server on a free loopback port, built with the system's
// factories, serving on its own thread until destroyed.
class LoopbackServer
{
public:
    explicit LoopbackServer(std::shared_ptr<apache::thrift::TMultiplexedProcessor> processor);
    ~LoopbackServer();

    LoopbackServer(LoopbackServer const&) = delete;
    LoopbackServer& operator=(LoopbackServer const&) = delete;

    int Port() const { return m_port; }

private:
    std::shared_ptr<apache::thrift::transport::TServerSocket> m_socket;
    std::unique_ptr<apache::thrift::server::TThreadedServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace QorTest
