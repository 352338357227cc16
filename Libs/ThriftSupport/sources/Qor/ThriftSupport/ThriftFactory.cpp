/*
 * Builds the server and client halves of the Thrift stack. Servers get a listening socket, a
 * transport factory that bounds each message, and a strict protocol factory. Clients get a socket,
 * either plain or tied to a cached address, optionally under a reply-deadline layer. Each client
 * transport ends in a MessageBoundedTransport that uses the configuration of the socket below it.
 * Generated clients are meant to sit on a reply-checking protocol, multiplexed or not.
 */
#include "Qor/ThriftSupport/ThriftFactory.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TSocket.h>

#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/MessageBoundedTransportFactory.h"
#include "Qor/ThriftSupport/MessageDeadlineTransport.h"
#include "Qor/ThriftSupport/ReplyCheckingProtocol.h"
#include "Qor/ThriftSupport/ResolvedClientSocket.h"
#include "Qor/ThriftSupport/StrictBinaryProtocol.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor
{
namespace ThriftSupport
{

using apache::thrift::protocol::TProtocol;
using apache::thrift::transport::TTransport;

std::shared_ptr<apache::thrift::transport::TServerSocket> ThriftFactory::MakeServerSocket(int port)
{
    return std::make_shared<apache::thrift::transport::TServerSocket>(port);
}

std::shared_ptr<apache::thrift::transport::TTransportFactory> ThriftFactory::MakeServerTransportFactory()
{
    // No idle time-out and no deadline here: each connection gets only the bounded transport.
    return std::make_shared<MessageBoundedTransportFactory>();
}

std::shared_ptr<apache::thrift::transport::TTransportFactory>
ThriftFactory::MakeServerTransportFactory(int idleTimeoutMs, int messageDeadlineMs)
{
    return std::make_shared<MessageBoundedTransportFactory>(idleTimeoutMs, messageDeadlineMs);
}

std::shared_ptr<apache::thrift::protocol::TProtocolFactory> ThriftFactory::MakeProtocolFactory()
{
    return std::make_shared<StrictBinaryProtocolFactory>(ThriftLimits::MaxStringSize, ThriftLimits::MaxContainerSize);
}

std::shared_ptr<TTransport> ThriftFactory::MakeClientTransport(std::string const& host, int port, int connectTimeoutMs,
                                                               int receiveTimeoutMs)
{
    // One configuration object serves both the socket and the bounded transport, so both check
    // against the same limits.
    auto configuration = ThriftLimits::Configuration();
    auto socket = std::make_shared<apache::thrift::transport::TSocket>(host, port, configuration);
    // Non-positive time-outs are left unset, keeping the socket's default.
    if (connectTimeoutMs > 0)
    {
        socket->setConnTimeout(connectTimeoutMs);
    }
    if (receiveTimeoutMs > 0)
    {
        socket->setRecvTimeout(receiveTimeoutMs);
    }
    return std::make_shared<MessageBoundedTransport>(socket, configuration);
}

std::shared_ptr<apache::thrift::transport::TSocket>
ThriftFactory::MakeClientSocket(std::shared_ptr<ResolvedAddress> address, int connectTimeoutMs, int receiveTimeoutMs)
{
    auto socket = std::make_shared<ResolvedClientSocket>(std::move(address), ThriftLimits::Configuration());
    if (connectTimeoutMs > 0)
    {
        socket->setConnTimeout(connectTimeoutMs);
    }
    if (receiveTimeoutMs > 0)
    {
        socket->setRecvTimeout(receiveTimeoutMs);
    }
    return socket;
}

std::shared_ptr<TTransport> ThriftFactory::MakeClientTransport(std::shared_ptr<ResolvedAddress> address,
                                                               int connectTimeoutMs, int receiveTimeoutMs)
{
    auto socket = MakeClientSocket(std::move(address), connectTimeoutMs, receiveTimeoutMs);
    // Read here because the socket is moved into the transport on the next line.
    auto configuration = socket->getConfiguration();
    return std::make_shared<MessageBoundedTransport>(std::move(socket), std::move(configuration));
}

std::shared_ptr<TTransport> ThriftFactory::MakeDeadlineClientTransport(std::shared_ptr<ResolvedAddress> address,
                                                                       int connectTimeoutMs, int receiveTimeoutMs,
                                                                       int replyDeadlineMs)
{
    // receiveTimeoutMs goes both to the socket and to the deadline layer as its idle time-out.
    // Between replies the socket waits that long; during a reply, each read waits the shorter of
    // it and the time left.
    return MakeDeadlineClientTransport(MakeClientSocket(std::move(address), connectTimeoutMs, receiveTimeoutMs),
                                       receiveTimeoutMs, replyDeadlineMs);
}

std::shared_ptr<TTransport>
ThriftFactory::MakeDeadlineClientTransport(std::shared_ptr<apache::thrift::transport::TSocket> socket,
                                           int receiveTimeoutMs, int replyDeadlineMs)
{
    auto configuration = socket->getConfiguration();
    // Reader::Client makes a deadline failure name the configured host and port.
    auto deadline = std::make_shared<MessageDeadlineTransport>(std::move(socket), receiveTimeoutMs, replyDeadlineMs,
                                                               MessageDeadlineTransport::Reader::Client);
    return std::make_shared<MessageBoundedTransport>(std::move(deadline), std::move(configuration));
}

std::shared_ptr<TProtocol> ThriftFactory::MakeProtocol(std::shared_ptr<TTransport> transport)
{
    return std::make_shared<StrictBinaryProtocol>(std::move(transport), ThriftLimits::MaxStringSize,
                                                  ThriftLimits::MaxContainerSize);
}

std::shared_ptr<TProtocol> ThriftFactory::MakeServiceProtocol(std::shared_ptr<TProtocol> protocol,
                                                              std::string const& serviceName)
{
    // The multiplexed layer sits inside the checker, so the checker records and compares bare
    // method names while calls go out prefixed.
    return MakeCheckedProtocol(
        std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(std::move(protocol), serviceName));
}

std::shared_ptr<TProtocol> ThriftFactory::MakeCheckedProtocol(std::shared_ptr<TProtocol> protocol)
{
    // Each call returns a new decorator with an empty record of pending calls.
    return std::make_shared<ReplyCheckingProtocol>(std::move(protocol));
}

} // namespace ThriftSupport
} // namespace Qor
