#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TTransport.h>

#include "Qor/ThriftSupport/ResolvedAddress.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/IThriftTransportProtocolLayer.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// What both layer kinds share: the connection values, the transport and the
// protocol, and the open/close life of the transport. A layer kind only says
// how Create() builds its stack.
class TransportProtocolLayerBase : public IThriftTransportProtocolLayer
{
public:
    // Used in place of a time-out that is zero or negative, so that no socket
    // towards the backend ever waits without limit.
    static constexpr std::int32_t DefaultConnectTimeoutMs = 10000;
    static constexpr std::int32_t DefaultReceiveTimeoutMs = 60000;

    // `address` is the look-up of host and port shared with other layers; a
    // layer without one looks them up for itself.
    TransportProtocolLayerBase(const std::string& host, std::int32_t port, std::int32_t connectTimeoutMs,
                               std::int32_t receiveTimeoutMs,
                               std::shared_ptr<ThriftSupport::ResolvedAddress> address = nullptr);
    // Closes the transport; a failure while closing does not leave it.
    ~TransportProtocolLayerBase() override;

    TransportProtocolLayerBase(const TransportProtocolLayerBase&) = delete;
    TransportProtocolLayerBase& operator=(const TransportProtocolLayerBase&) = delete;

    void Open() override;
    bool IsOpen() override;
    void Close() override;
    std::shared_ptr<apache::thrift::protocol::TProtocol> GetProtocol() override;

    const std::string& Host() const { return m_host; }
    std::int32_t Port() const { return m_port; }
    // The time-outs the socket is given (defaults in place of non-positive values).
    std::int32_t ConnectTimeoutMs() const;
    std::int32_t ReceiveTimeoutMs() const;

protected:
    const std::shared_ptr<ThriftSupport::ResolvedAddress>& Address() const { return m_address; }
    void Store(std::shared_ptr<apache::thrift::transport::TTransport> transport,
               std::shared_ptr<apache::thrift::protocol::TProtocol> protocol);

private:
    std::string m_host;
    std::int32_t m_port;
    std::int32_t m_connectTimeoutMs;
    std::int32_t m_receiveTimeoutMs;
    std::shared_ptr<ThriftSupport::ResolvedAddress> m_address;
    std::shared_ptr<apache::thrift::transport::TTransport> m_transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
