#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransport.h>

namespace QorSwitchApi
{
namespace Cli
{

// Time-outs of the client's socket, in milliseconds; 0 keeps the socket's default.
struct ThriftTimeout_t
{
    uint32_t ConnTimeout = 0;
    uint32_t SendTimeout = 0;
    uint32_t RecvTimeout = 0;
    uint32_t MaxRecvRetries = 0;
};

// One connection to the switch API: socket, buffered transport, binary
// protocol, with the system's string, container and message limits. Nothing
// connects before Open(). The wait for a reply to begin is the receive
// time-out; once begun, the reply must be complete within the message
// deadline. Opening and closing the transport drop whatever an earlier
// connection left unread, and so does every call. Copies share the three layers; destroying any of
// them closes the shared transport.
class ThriftClient
{
public:
    ThriftClient(std::string const& host, uint16_t port, ThriftTimeout_t const& timeouts);
    ThriftClient(ThriftClient const&) = default;
    ThriftClient& operator=(ThriftClient const&) = default;
    ~ThriftClient();

    // Connects unless connected already; returns true or throws.
    bool Open();

    // The protocol to build a generated client of serviceName on: calls go
    // out as "<serviceName>:<method>", whatever the connection holds unread
    // is dropped before a call goes out, and every reply is checked against
    // its call.
    std::shared_ptr<apache::thrift::protocol::TProtocol> MultiplexedProtocol(std::string const& serviceName);

    // Declared in this order so that they are released protocol first.
    std::shared_ptr<apache::thrift::transport::TSocket> socket;
    std::shared_ptr<apache::thrift::transport::TTransport> transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> protocol;
};

// The console's one client; empty until Init_Trhift.
extern std::shared_ptr<ThriftClient> thriftCli;

// The console's time-outs.
constexpr ThriftTimeout_t ConsoleTimeouts{1000, 1000, 10000, 1};

// Replaces thriftCli by a client for host:port with the console's time-outs; connects nothing.
void Init_Trhift(std::string const& host, uint16_t port);

} // namespace Cli
} // namespace QorSwitchApi
