/*
 * Holds what every layer shares: the connection values, the resolved address and, once a
 * subclass's Create() has called Store, the transport and protocol. Open, IsOpen and Close act on
 * the stored transport. Before Create they do nothing or report false. The destructor closes the
 * transport, swallows any failure, then drops the protocol before the transport.
 */
#include "Qor/ZarnUboSwitchService/Client/Thrift/TransportProtocolLayerBase.h"

#include <utility>

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

namespace
{

std::int32_t OrDefault(std::int32_t value, std::int32_t fallback)
{
    // Zero and negative values fall back to the default: a connect time-out of 0 or -5 gives 10000
    // ms, while 2500 stays 2500.
    return value > 0 ? value : fallback;
}

} // namespace

TransportProtocolLayerBase::TransportProtocolLayerBase(const std::string& host, std::int32_t port,
                                                       std::int32_t connectTimeoutMs, std::int32_t receiveTimeoutMs,
                                                       std::shared_ptr<ThriftSupport::ResolvedAddress> address)
    : m_host(host),
      m_port(port),
      m_connectTimeoutMs(connectTimeoutMs),
      m_receiveTimeoutMs(receiveTimeoutMs),
      m_address(address ? std::move(address) : std::make_shared<ThriftSupport::ResolvedAddress>(host, port))
{
}

TransportProtocolLayerBase::~TransportProtocolLayerBase()
{
    try
    {
        Close();
    }
    catch (...)
    {
        // The socket is released with the transport below in any case.
    }
    m_protocol.reset();
    m_transport.reset();
}

void TransportProtocolLayerBase::Open()
{
    // Before Create() there is no transport, so Open is a no-op rather than an error; a caller
    // only learns of it when IsOpen() returns false.
    if (m_transport)
    {
        m_transport->open();
    }
}

bool TransportProtocolLayerBase::IsOpen()
{
    return m_transport && m_transport->isOpen();
}

void TransportProtocolLayerBase::Close()
{
    if (m_transport)
    {
        m_transport->close();
    }
}

std::shared_ptr<apache::thrift::protocol::TProtocol> TransportProtocolLayerBase::GetProtocol()
{
    return m_protocol;
}

std::int32_t TransportProtocolLayerBase::ConnectTimeoutMs() const
{
    return OrDefault(m_connectTimeoutMs, DefaultConnectTimeoutMs);
}

std::int32_t TransportProtocolLayerBase::ReceiveTimeoutMs() const
{
    return OrDefault(m_receiveTimeoutMs, DefaultReceiveTimeoutMs);
}

void TransportProtocolLayerBase::Store(std::shared_ptr<apache::thrift::transport::TTransport> transport,
                                       std::shared_ptr<apache::thrift::protocol::TProtocol> protocol)
{
    m_transport = std::move(transport);
    m_protocol = std::move(protocol);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
