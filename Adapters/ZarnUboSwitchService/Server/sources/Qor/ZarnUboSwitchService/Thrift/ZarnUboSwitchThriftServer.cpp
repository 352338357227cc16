/*
 * Serves one Thrift server at a time and lets another thread close it at any moment. Open takes
 * the current server, or builds one if the last was used up, wraps its event handler in
 * ListeningGuard and serves. It then discards the server so the next Open builds another. Close
 * sets the closed flag and stops a server that is serving. Before the server listens, stop has
 * nothing to interrupt, so the guard's preServe calls StopIfClosed to catch a Close made in that
 * gap. One mutex guards the closed flag, the server pointer and the serving flag.
 */
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThriftServer.h"

#include <thrift/server/TServer.h>

#include <utility>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

using apache::thrift::protocol::TProtocol;
using apache::thrift::server::TServerEventHandler;
using apache::thrift::server::TServerFramework;
using apache::thrift::transport::TTransport;

namespace
{

// Passes every event on to the server's own handler and, once the server listens,
// lets the owner stop it: before listen() a stop request has no socket to interrupt.
class ListeningGuard : public TServerEventHandler
{
public:
    ListeningGuard(std::shared_ptr<TServerEventHandler> inner, std::function<void()> onListening)
        : m_inner(std::move(inner)),
          m_onListening(std::move(onListening))
    {
    }

    void preServe() override
    {
        if (m_inner)
        {
            m_inner->preServe();
        }
        // Runs after the inner preServe, once the server listens.
        m_onListening();
    }

    void* createContext(std::shared_ptr<TProtocol> input, std::shared_ptr<TProtocol> output) override
    {
        // With no inner handler, contexts are null.
        return m_inner ? m_inner->createContext(std::move(input), std::move(output)) : nullptr;
    }

    void deleteContext(void* context, std::shared_ptr<TProtocol> input, std::shared_ptr<TProtocol> output) override
    {
        if (m_inner)
        {
            m_inner->deleteContext(context, std::move(input), std::move(output));
        }
    }

    void processContext(void* context, std::shared_ptr<TTransport> transport) override
    {
        if (m_inner)
        {
            m_inner->processContext(context, std::move(transport));
        }
    }

private:
    std::shared_ptr<TServerEventHandler> m_inner;
    std::function<void()> m_onListening;
};

} // namespace

ZarnUboSwitchThriftServer::ZarnUboSwitchThriftServer(std::unique_ptr<TServerFramework> server, Builder builder)
    : m_builder(std::move(builder)),
      m_server(std::move(server))
{
}

ZarnUboSwitchThriftServer::~ZarnUboSwitchThriftServer()
{
    // Sets the closed flag so a racing Open returns, and stops any server held, serving or not.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    if (m_server)
    {
        m_server->stop();
    }
}

void ZarnUboSwitchThriftServer::Open()
{
    std::unique_ptr<TServerFramework> fresh;
    // Building happens outside the lock, so Close is never held up by it; the closed check is
    // repeated under the lock below.
    if (!Closed() && !HasServer())
    {
        fresh = m_builder();
    }

    TServerFramework* server = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
        {
            return; // a fresh server is released outside the lock
        }
        if (fresh)
        {
            m_server = std::move(fresh);
        }
        server = m_server.get();
        // The guard wraps whatever handler the server has, such as a thread-pool server's resizing
        // handler, so that handler still gets every event.
        server->setServerEventHandler(
            std::make_shared<ListeningGuard>(server->getEventHandler(), [this] { StopIfClosed(); }));
        m_serving = true;
    }

    // Whatever way serve() ends, this server is done: the next Open() builds another.
    auto release = [this]
    {
        // done is declared before the lock. The server is returned and reset by the caller after
        // the lock is released, so the server's destructor never runs under the mutex.
        std::unique_ptr<TServerFramework> done;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_serving = false;
        done.swap(m_server);
        return done;
    };
    try
    {
        server->serve();
    }
    catch (...)
    {
        release().reset();
        throw;
    }
    release().reset();
}

void ZarnUboSwitchThriftServer::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    // A server not yet serving is caught by the closed check in Open or by StopIfClosed.
    if (m_server && m_serving)
    {
        m_server->stop();
    }
}

bool ZarnUboSwitchThriftServer::Closed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

bool ZarnUboSwitchThriftServer::HasServer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_server != nullptr;
}

void ZarnUboSwitchThriftServer::StopIfClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed && m_server)
    {
        m_server->stop();
    }
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
