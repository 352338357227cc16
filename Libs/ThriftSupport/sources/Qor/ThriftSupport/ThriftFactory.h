#pragma once

#include <memory>
#include <string>

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TTransport.h>

#include "Qor/ThriftSupport/ResolvedAddress.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor
{
namespace ThriftSupport
{

// The one place where the system builds Thrift protocols and transports, so
// that the size limits of ThriftLimits hold for every server and client.
class ThriftFactory
{
public:
    // Servers.
    // Listening socket on every address at the given port (0: a free port,
    // known after listen() through getPort()).
    static std::shared_ptr<apache::thrift::transport::TServerSocket> MakeServerSocket(int port);
    // Wraps accepted connections in a per-message bounded buffered transport.
    static std::shared_ptr<apache::thrift::transport::TTransportFactory> MakeServerTransportFactory();
    // The same, where every message must be complete within messageDeadlineMs of
    // its first byte; idleTimeoutMs is the listening socket's receive time-out.
    static std::shared_ptr<apache::thrift::transport::TTransportFactory>
    MakeServerTransportFactory(int idleTimeoutMs, int messageDeadlineMs = ThriftLimits::MessageDeadlineMs);
    // Strict binary protocol (StrictBinaryProtocol) with the string and container limits.
    static std::shared_ptr<apache::thrift::protocol::TProtocolFactory> MakeProtocolFactory();

    // Clients.
    // Buffered socket transport to host:port, not opened yet. Time-outs in
    // milliseconds; 0 leaves the library's default (none).
    static std::shared_ptr<apache::thrift::transport::TTransport>
    MakeClientTransport(std::string const& host, int port, int connectTimeoutMs = 0, int receiveTimeoutMs = 0);
    // For connections that make one call each: the socket connects to the
    // address's kept look-up (ResolvedClientSocket). Time-outs as above.
    static std::shared_ptr<apache::thrift::transport::TSocket>
    MakeClientSocket(std::shared_ptr<ResolvedAddress> address, int connectTimeoutMs = 0, int receiveTimeoutMs = 0);
    // Buffered transport over MakeClientSocket, not opened yet.
    static std::shared_ptr<apache::thrift::transport::TTransport>
    MakeClientTransport(std::shared_ptr<ResolvedAddress> address, int connectTimeoutMs = 0, int receiveTimeoutMs = 0);
    // The same, where a reply must be complete within replyDeadlineMs of its
    // first byte; the wait for that byte is the receive time-out.
    static std::shared_ptr<apache::thrift::transport::TTransport>
    MakeDeadlineClientTransport(std::shared_ptr<ResolvedAddress> address, int connectTimeoutMs, int receiveTimeoutMs,
                                int replyDeadlineMs = ThriftLimits::MessageDeadlineMs);
    // Buffered transport with the reply deadline over a client socket whose
    // receive time-out is receiveTimeoutMs (0: none).
    static std::shared_ptr<apache::thrift::transport::TTransport>
    MakeDeadlineClientTransport(std::shared_ptr<apache::thrift::transport::TSocket> socket, int receiveTimeoutMs,
                                int replyDeadlineMs = ThriftLimits::MessageDeadlineMs);
    // Strict binary protocol with the limits over a transport (from MakeClientTransport).
    static std::shared_ptr<apache::thrift::protocol::TProtocol>
    MakeProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport);
    // The protocol to build a generated client on: calls go out under
    // "<serviceName>:<method>" and every reply is checked (ReplyCheckingProtocol).
    static std::shared_ptr<apache::thrift::protocol::TProtocol>
    MakeServiceProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol, std::string const& serviceName);
    // The same for a peer that is not multiplexed.
    static std::shared_ptr<apache::thrift::protocol::TProtocol>
    MakeCheckedProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol);
};

} // namespace ThriftSupport
} // namespace Qor
