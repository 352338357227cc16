#pragma once

#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayer.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerFactoryOf.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Makes buffered/binary layers.
class ThriftTransportProtocolLayerFactory : public TransportProtocolLayerFactoryOf<ThriftTransportProtocolLayer>
{
public:
    using TransportProtocolLayerFactoryOf::TransportProtocolLayerFactoryOf;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
