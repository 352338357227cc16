#pragma once

#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftFramedTransportProtocolLayer.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerFactoryOf.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Makes framed/compact layers.
class ThriftFramedTransportProtocolLayerFactory
    : public TransportProtocolLayerFactoryOf<ThriftFramedTransportProtocolLayer>
{
public:
    using TransportProtocolLayerFactoryOf::TransportProtocolLayerFactoryOf;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
