/*
 * Builds the console's connection to the switch API and hands out one protocol per service on it.
 * The constructor stacks three layers: a TSocket carrying the ThriftLimits configuration and any
 * non-zero time-outs, a transport from ThriftFactory that enforces a reply deadline, and a
 * protocol over that transport. Open connects lazily. MultiplexedProtocol derives a per-service
 * protocol from the shared one. When the transport is a MessageBoundedTransport, each of those
 * protocols discards stale input before writing a call. Init_Trhift installs the process-wide
 * client with the console time-outs.
 */
#include "QorSwitchApi/Cli/ThriftClient.h"

#include <stdexcept>

#include <thrift/protocol/TProtocolDecorator.h>
#include <thrift/transport/TTransportException.h>

#include "Qor/ThriftSupport/MessageBoundedTransport.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace QorSwitchApi
{
namespace Cli
{

using Qor::ThriftSupport::MessageBoundedTransport;
using Qor::ThriftSupport::ThriftFactory;
using Qor::ThriftSupport::ThriftLimits;

namespace
{

// The console and the updater make one call at a time on a connection, so
// nothing that has come before a call is sent can be its answer: it is
// dropped before the call goes out.
class OneCallAtATimeProtocol : public apache::thrift::protocol::TProtocolDecorator
{
public:
    // Holds the client's own transport, cast to MessageBoundedTransport, so the protocol and the
    // ThriftClient share one transport object.
    OneCallAtATimeProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol,
                           std::shared_ptr<MessageBoundedTransport> transport)
        : TProtocolDecorator(std::move(protocol)),
          m_transport(std::move(transport))
    {
    }

    uint32_t writeMessageBegin_virt(const std::string& name, const apache::thrift::protocol::TMessageType messageType,
                                    const int32_t seqid) override
    {
        // Only T_CALL triggers the drop. A T_ONEWAY message expects no reply, so it is written
        // with any unread input left in place.
        if (messageType == apache::thrift::protocol::T_CALL)
        {
            m_transport->DropUnread();
        }
        // The header itself is written by the decorated service protocol, so the method-name
        // prefix still applies.
        return TProtocolDecorator::writeMessageBegin_virt(name, messageType, seqid);
    }

private:
    std::shared_ptr<MessageBoundedTransport> m_transport;
};

} // namespace

std::shared_ptr<ThriftClient> thriftCli;

ThriftClient::ThriftClient(std::string const& host, uint16_t port, ThriftTimeout_t const& timeouts)
{
    // Applies the system's string, container and message limits to everything read through this
    // socket and the layers above it.
    auto configuration = ThriftLimits::Configuration();
    socket = std::make_shared<apache::thrift::transport::TSocket>(host, port, configuration);
    if (!socket)
    {
        throw std::runtime_error("ThriftClient can't make TSocket");
    }
    if (timeouts.ConnTimeout != 0)
    {
        socket->setConnTimeout(static_cast<int>(timeouts.ConnTimeout));
    }
    if (timeouts.SendTimeout != 0)
    {
        socket->setSendTimeout(static_cast<int>(timeouts.SendTimeout));
    }
    if (timeouts.RecvTimeout != 0)
    {
        socket->setRecvTimeout(static_cast<int>(timeouts.RecvTimeout));
    }
    if (timeouts.MaxRecvRetries != 0)
    {
        socket->setMaxRecvRetries(static_cast<int>(timeouts.MaxRecvRetries));
    }
    // Once a reply has begun, the rest must come within the servers' message deadline.
    transport = ThriftFactory::MakeDeadlineClientTransport(socket, static_cast<int>(timeouts.RecvTimeout));
    if (!transport)
    {
        throw std::runtime_error("ThriftClient can't make TBufferedTransport");
    }
    // Every read by a generated client goes through this protocol and so through the deadline
    // transport beneath it.
    protocol = ThriftFactory::MakeProtocol(transport);
    if (!protocol)
    {
        throw std::runtime_error("ThriftClient can't make TBinaryProtocol");
    }
}

// Only the transport is closed explicitly. The socket and protocol are released when their shared
// pointers go.
ThriftClient::~ThriftClient()
{
    if (transport)
    {
        try
        {
            transport->close();
        }
        catch (...)
        {
            // Closing during destruction must not throw.
        }
    }
}

// Calling Open again on a live connection costs nothing. A connection failure normally surfaces as
// an exception from open() itself; the runtime_error covers open() returning without connecting.
bool ThriftClient::Open()
{
    if (transport->isOpen())
    {
        return true;
    }
    transport->open();
    if (transport->isOpen())
    {
        return true;
    }
    throw std::runtime_error("ThriftClient is not connected");
}

// Each call builds a fresh protocol over the same shared protocol and transport. Any number of
// service clients can therefore coexist on one connection, one call at a time.
std::shared_ptr<apache::thrift::protocol::TProtocol> ThriftClient::MultiplexedProtocol(std::string const& serviceName)
{
    auto service = ThriftFactory::MakeServiceProtocol(protocol, serviceName);
    // If the factory's transport is not a MessageBoundedTransport, the plain service protocol is
    // returned and stale input is not dropped before calls.
    auto bounded = std::dynamic_pointer_cast<MessageBoundedTransport>(transport);
    if (!bounded)
    {
        return service;
    }
    return std::make_shared<OneCallAtATimeProtocol>(std::move(service), std::move(bounded));
}

// Replacing thriftCli releases the previous client. If nothing else holds it, its destructor
// closes the old connection before the new one is opened.
void Init_Trhift(std::string const& host, uint16_t port)
{
    thriftCli = std::make_shared<ThriftClient>(host, port, ConsoleTimeouts);
}

} // namespace Cli
} // namespace QorSwitchApi
