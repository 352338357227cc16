/*
 * Builds the pooled server on a Thrift thread manager whose initial workers are already running
 * when the server is constructed. The manager then grows as connections arrive, so each open
 * connection has a worker.
 */
#include "Qor/StandIns/SwitchBackend/PooledServer.h"

#include <cstddef>

#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/concurrency/ThreadManager.h>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using apache::thrift::concurrency::ThreadFactory;
using apache::thrift::concurrency::ThreadManager;

namespace
{

std::shared_ptr<ThreadManager> StartedWorkers()
{
    auto workers = ThreadManager::newSimpleThreadManager(PooledServer::InitialWorkers);
    // The factory is set before start, since start creates the initial workers with it.
    workers->threadFactory(std::make_shared<ThreadFactory>());
    workers->start();
    return workers;
}

} // namespace

PooledServer::PooledServer(std::shared_ptr<apache::thrift::TProcessor> processor,
                           std::shared_ptr<apache::thrift::transport::TServerTransport> socket,
                           std::shared_ptr<apache::thrift::transport::TTransportFactory> transports,
                           std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocols)
    : TThreadPoolServer(std::move(processor), std::move(socket), std::move(transports), std::move(protocols),
                        StartedWorkers())
{
}

void PooledServer::onClientConnected(const std::shared_ptr<apache::thrift::server::TConnectedClient>& client)
{
    // The count includes this connection; a connection that has ended is no
    // longer counted once its worker is free again.
    auto const open = static_cast<std::size_t>(getConcurrentClientCount());
    std::size_t const workers = threadManager_->workerCount();
    // Example: with 8 workers and 9 connections counted, one worker is added; with 5 open nothing
    // changes, and the pool never shrinks here.
    if (open > workers)
    {
        threadManager_->addWorker(open - workers);
    }
    // Workers are added before the base class queues this connection's task, so that task finds an
    // idle worker.
    TThreadPoolServer::onClientConnected(client);
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
