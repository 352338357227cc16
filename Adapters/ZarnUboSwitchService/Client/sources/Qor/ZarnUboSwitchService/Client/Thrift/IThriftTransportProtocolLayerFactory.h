#pragma once

#include <memory>

#include "Qor/ZarnUboSwitchService/Client/Thrift/IThriftTransportProtocolLayer.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Makes a new, created but unconnected layer on every call.
class IThriftTransportProtocolLayerFactory
{
public:
    virtual ~IThriftTransportProtocolLayerFactory() = default;

    virtual std::shared_ptr<IThriftTransportProtocolLayer> Create() = 0;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
