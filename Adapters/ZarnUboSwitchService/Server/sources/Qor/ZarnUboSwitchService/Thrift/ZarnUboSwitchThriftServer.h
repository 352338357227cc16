#pragma once

#include "Qor/ZarnUboSwitchService/Service/IZarnUboSwitchServer.h"

#include <thrift/server/TServerFramework.h>

#include <functional>
#include <memory>
#include <mutex>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Runs a Thrift server. A Thrift server cannot serve twice (a thread-pool server
// stops its pool when serve() returns), so every Open() after the first serves a
// fresh server made by the builder.
class ZarnUboSwitchThriftServer : public Service::IZarnUboSwitchServer
{
public:
    using Builder = std::function<std::unique_ptr<apache::thrift::server::TServerFramework>()>;

    ZarnUboSwitchThriftServer(std::unique_ptr<apache::thrift::server::TServerFramework> server, Builder builder);
    ~ZarnUboSwitchThriftServer() override;

    // Serves until Close() or until the server ends serving; returns at once after Close().
    void Open() override;
    // Stops the server being served, also one that does not listen yet, and every later one.
    void Close() override;

private:
    bool Closed() const;
    bool HasServer() const;
    // Called by the server once it listens: a Close() that came before could not interrupt it.
    void StopIfClosed();

    Builder m_builder;
    mutable std::mutex m_mutex;
    bool m_closed = false;
    std::unique_ptr<apache::thrift::server::TServerFramework> m_server;
    bool m_serving = false;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
