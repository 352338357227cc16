#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThreadPoolServer.h"

#include <thrift/TOutput.h>

#include <exception>
#include <string>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

ZarnUboSwitchThreadPoolServer::ZarnUboSwitchThreadPoolServer(
    const std::shared_ptr<apache::thrift::TProcessor>& processor,
    const std::shared_ptr<apache::thrift::transport::TServerTransport>& serverTransport,
    const std::shared_ptr<apache::thrift::transport::TTransportFactory>& transportFactory,
    const std::shared_ptr<apache::thrift::protocol::TProtocolFactory>& protocolFactory,
    const std::shared_ptr<apache::thrift::concurrency::ThreadManager>& pool,
    std::shared_ptr<ZarnUboSwitchServerEventHandler> eventHandler)
    : TThreadPoolServer(processor, serverTransport, transportFactory, protocolFactory, pool),
      m_eventHandler(std::move(eventHandler))
{
    setServerEventHandler(m_eventHandler);
}

ZarnUboSwitchThreadPoolServer::~ZarnUboSwitchThreadPoolServer()
{
    // A server that never served still has a started pool.
    StopPool();
}

void ZarnUboSwitchThreadPoolServer::serve()
{
    // TThreadPoolServer::serve() is the framework's serve() followed by stopping the
    // pool; here the pool is stopped also when serve() fails (a port that cannot be bound).
    try
    {
        TServerFramework::serve();
    }
    catch (...)
    {
        StopPool();
        throw;
    }
    StopPool();
}

void ZarnUboSwitchThreadPoolServer::StopPool() noexcept
{
    try
    {
        m_eventHandler->StopResizing();
        if (threadManager_->state() == apache::thrift::concurrency::ThreadManager::STARTED)
        {
            threadManager_->stop();
        }
    }
    catch (const std::exception& e)
    {
        apache::thrift::GlobalOutput((std::string("Stopping the worker pool failed: ") + e.what()).c_str());
    }
    catch (...)
    {
        apache::thrift::GlobalOutput("Stopping the worker pool failed");
    }
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
