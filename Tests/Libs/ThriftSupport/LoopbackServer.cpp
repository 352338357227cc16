/*
 * Runs a real Thrift threaded server on a loopback port picked by the operating system. It is
 * built from the system's own socket, transport and protocol factories, so tests exercise the same
 * stack the product uses. The constructor starts serve() on a worker thread and blocks until the
 * server reports it is listening. Only then does it read back the actual port. The destructor
 * stops the server and joins the thread, so the server lives exactly as long as the object.
 */
#include "LoopbackServer.h"

#include <future>
#include <stdexcept>

#include "Qor/ThriftSupport/ThriftFactory.h"

namespace QorTest
{

namespace
{

// One-shot bridge from the server thread to the constructor: preServe runs once the listening
// socket is ready, before connections are accepted, and fulfils the promise the constructor waits
// on.
class ReadySignal : public apache::thrift::server::TServerEventHandler
{
public:
    void preServe() override { m_listening.set_value(); }
    std::future<void> Listening() { return m_listening.get_future(); }

private:
    std::promise<void> m_listening;
};

} // namespace

using Qor::ThriftSupport::ThriftFactory;

// Port 0 lets the operating system choose a free port, so the real number is only known after the
// socket listens.
LoopbackServer::LoopbackServer(std::shared_ptr<apache::thrift::TMultiplexedProcessor> processor)
    : m_socket(ThriftFactory::MakeServerSocket(0))
{
    m_server = std::make_unique<apache::thrift::server::TThreadedServer>(
        processor, m_socket, ThriftFactory::MakeServerTransportFactory(), ThriftFactory::MakeProtocolFactory());
    auto ready = std::make_shared<ReadySignal>();
    auto listening = ready->Listening();
    m_server->setServerEventHandler(ready);
    m_thread = std::thread(
        [this]
        {
            // An exception from serve() ends the thread without fulfilling the promise, so the
            // failure surfaces as the timeout below rather than escaping the thread and
            // terminating the process.
            try
            {
                m_server->serve();
            }
            catch (std::exception const&)
            {
                // reported below as a server that never started listening
            }
        });
    // On timeout the thread is stopped and joined before throwing: a throwing constructor runs no
    // destructor, and a still-joinable std::thread member would call std::terminate when
    // destroyed.
    if (listening.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
    {
        m_server->stop();
        m_thread.join();
        throw std::runtime_error("loopback server did not start");
    }
    // Read only after preServe, because before listening a port-0 socket has no assigned port.
    m_port = m_socket->getPort();
}

// stop() makes serve() return, so the join cannot wait forever on a running server.
LoopbackServer::~LoopbackServer()
{
    m_server->stop();
    m_thread.join();
}

} // namespace QorTest
