#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Qor/ThriftSupport/ResolvedAddress.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/IThriftTransportProtocolLayerFactory.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// A layer factory for one layer kind: keeps the four connection values and
// builds a new layer of that kind, with a socket of its own, on every call.
// The layers share one look-up of the host, made again after a failed connect.
template <typename Layer>
class TransportProtocolLayerFactoryOf : public IThriftTransportProtocolLayerFactory
{
public:
    TransportProtocolLayerFactoryOf(const std::string& host, std::int32_t port, std::int32_t connectTimeoutMs,
                                    std::int32_t receiveTimeoutMs)
        : m_host(host),
          m_port(port),
          m_connectTimeoutMs(connectTimeoutMs),
          m_receiveTimeoutMs(receiveTimeoutMs),
          m_address(std::make_shared<ThriftSupport::ResolvedAddress>(host, port))
    {
    }

    std::shared_ptr<IThriftTransportProtocolLayer> Create() override
    {
        auto layer = std::make_shared<Layer>(m_host, m_port, m_connectTimeoutMs, m_receiveTimeoutMs, m_address);
        layer->Create();
        return layer;
    }

private:
    const std::string m_host;
    const std::int32_t m_port;
    const std::int32_t m_connectTimeoutMs;
    const std::int32_t m_receiveTimeoutMs;
    const std::shared_ptr<ThriftSupport::ResolvedAddress> m_address;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
