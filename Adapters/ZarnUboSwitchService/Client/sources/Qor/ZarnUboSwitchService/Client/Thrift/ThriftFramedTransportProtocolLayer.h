#pragma once

#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerBase.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Socket, framed transport and compact protocol, for a backend served by a
// non-blocking server.
class ThriftFramedTransportProtocolLayer : public TransportProtocolLayerBase
{
public:
    using TransportProtocolLayerBase::TransportProtocolLayerBase;

    void Create() override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
