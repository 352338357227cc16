/*
 * Builds the framed/compact stack for one layer. It makes a client socket from the shared address
 * look-up and the layer's time-outs, puts a framed transport over it that takes the socket's
 * configuration, and puts a compact protocol over that, bounded by the system's string and
 * container limits. The base class then keeps the transport and the protocol.
 */
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftFramedTransportProtocolLayer.h"

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Qor::ThriftSupport::ThriftLimits;

void ThriftFramedTransportProtocolLayer::Create()
{
    // The same message, frame, string and container bounds as the system's
    // buffered/binary stack.
    auto socket =
        Qor::ThriftSupport::ThriftFactory::MakeClientSocket(Address(), ConnectTimeoutMs(), ReceiveTimeoutMs());
    auto configuration = socket->getConfiguration();
    auto transport = std::make_shared<apache::thrift::transport::TFramedTransport>(socket, configuration);
    using CompactProtocol = apache::thrift::protocol::TCompactProtocolT<apache::thrift::transport::TTransport>;
    auto protocol =
        std::make_shared<CompactProtocol>(transport, ThriftLimits::MaxStringSize, ThriftLimits::MaxContainerSize);
    // Until Store runs, the base class holds no transport or protocol, so GetProtocol stays empty
    // and Open does nothing.
    Store(std::move(transport), std::move(protocol));
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
