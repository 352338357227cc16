#pragma once

#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerBase.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Socket, buffered transport and binary protocol: the stack the manager talks
// to the backend with.
class ThriftTransportProtocolLayer : public TransportProtocolLayerBase
{
public:
    using TransportProtocolLayerBase::TransportProtocolLayerBase;

    void Create() override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
