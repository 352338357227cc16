#pragma once

#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchServerEventHandler.h"

#include <thrift/server/TThreadPoolServer.h>

#include <memory>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// The thread-pool server with its resizing event handler installed. When serving ends,
// however it ends, resizing stops before the pool does, so that no worker is added
// or removed while the pool shuts down.
class ZarnUboSwitchThreadPoolServer : public apache::thrift::server::TThreadPoolServer
{
public:
    ZarnUboSwitchThreadPoolServer(const std::shared_ptr<apache::thrift::TProcessor>& processor,
                                  const std::shared_ptr<apache::thrift::transport::TServerTransport>& serverTransport,
                                  const std::shared_ptr<apache::thrift::transport::TTransportFactory>& transportFactory,
                                  const std::shared_ptr<apache::thrift::protocol::TProtocolFactory>& protocolFactory,
                                  const std::shared_ptr<apache::thrift::concurrency::ThreadManager>& pool,
                                  std::shared_ptr<ZarnUboSwitchServerEventHandler> eventHandler);
    ~ZarnUboSwitchThreadPoolServer() override;

    void serve() override;

private:
    void StopPool() noexcept;

    std::shared_ptr<ZarnUboSwitchServerEventHandler> m_eventHandler;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
