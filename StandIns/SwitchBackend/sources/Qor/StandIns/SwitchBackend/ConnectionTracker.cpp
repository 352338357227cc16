/*
 * Implements the server event hook that gives each accepted connection a ConnectionInfo and
 * signals when the server is ready to serve. createContext runs once per connection: it allocates
 * a ConnectionInfo with a rising id, records whether the transport is framed and finds the socket
 * descriptor. The server keeps that pointer as the connection context and passes it back to
 * deleteContext, which frees it. preServe sets the serving flag under the mutex and wakes any
 * WaitUntilServing caller.
 */
#include "Qor/StandIns/SwitchBackend/ConnectionTracker.h"

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include "Qor/StandIns/SwitchBackend/ConnectionInfo.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TFramedTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;

void ConnectionTracker::preServe()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the mutex so that a waiter that has just checked it cannot miss
        // the notification that follows.
        m_isServing = true;
    }
    m_serving.notify_all();
}

void* ConnectionTracker::createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                       std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    auto* connection = new ConnectionInfo();
    // Atomic fetch-and-add, so connections accepted on different threads still get distinct ids;
    // the first one is 1.
    connection->id = m_nextConnectionId++;
    std::shared_ptr<TTransport> transport = input->getTransport();
    // Peels one layer of framing or buffering to reach the raw socket. Any other transport leaves
    // socketFd at -1 and framed false.
    if (auto framed = std::dynamic_pointer_cast<TFramedTransport>(transport))
    {
        connection->framed = true;
        transport = framed->getUnderlyingTransport();
    }
    else if (auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(transport))
    {
        transport = buffered->getUnderlyingTransport();
    }
    if (auto socket = std::dynamic_pointer_cast<TSocket>(transport))
    {
        connection->socketFd = socket->getSocketFD();
    }
    return connection;
}

void ConnectionTracker::deleteContext(void* serverContext, std::shared_ptr<apache::thrift::protocol::TProtocol>,
                                      std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    delete static_cast<ConnectionInfo*>(serverContext);
}

bool ConnectionTracker::WaitUntilServing(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate makes the call return true at once when preServe already ran before it, and it
    // guards against spurious wakeups.
    return m_serving.wait_for(lock, timeout, [this] { return m_isServing; });
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
