#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayer.h"

#include "Qor/ThriftSupport/ThriftFactory.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Qor::ThriftSupport::ThriftFactory;

void ThriftTransportProtocolLayer::Create()
{
    // The system's client transport and protocol carry the size limits.
    auto transport = ThriftFactory::MakeClientTransport(Address(), ConnectTimeoutMs(), ReceiveTimeoutMs());
    auto protocol = ThriftFactory::MakeProtocol(transport);
    Store(std::move(transport), std::move(protocol));
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
