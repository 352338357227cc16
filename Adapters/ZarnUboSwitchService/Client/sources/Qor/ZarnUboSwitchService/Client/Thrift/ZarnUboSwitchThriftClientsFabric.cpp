/*
 * Hands out the generated switch API clients over one connection layer. GetProtocol wraps the
 * layer's single protocol, per service and on first use, in a multiplexed protocol named from
 * kMultiplexedNames. ClientOf builds the generated client over that protocol and keeps it in a
 * type-erased slot. Both caches and the name table are indexed by ServiceName, so the enumeration
 * order and the table order must stay in step. Open, IsOpen and Close pass straight to the layer,
 * which must be non-empty at construction.
 */
#include "Qor/ZarnUboSwitchService/Client/Thrift/ZarnUboSwitchThriftClientsFabric.h"

#include <stdexcept>

#include <thrift/transport/TTransportException.h>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayerFactory.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

namespace
{

// In ServiceName order; the IDL service names, under which the backend serves them.
const std::array<const char*, ZarnUboSwitchThriftClientsFabric::ServiceCount> kMultiplexedNames = {
    "Config",    "Ethernet", "GeneralPurpose", "HwMonitoring", "Interfaces",        "LagIf", "LLDP",      "McRoute",
    "Mirroring", "Natting",  "PrsIf",          "PTP",          "VirtualInterfaces", "Vlan",  "Management"};

// Guards every array index taken from a caller: a value cast in from outside the enumeration, such
// as 15 or -1, is rejected before it reaches kMultiplexedNames or the slot arrays.
bool IsService(ZarnUboSwitchThriftClientsFabric::ServiceName name)
{
    return name >= 0 && static_cast<std::size_t>(name) < ZarnUboSwitchThriftClientsFabric::ServiceCount;
}

// Called in the constructor's initializer list, so an empty layer throws before the logger is
// fetched and m_layer is never null afterwards.
std::shared_ptr<IThriftTransportProtocolLayer> Required(const std::shared_ptr<IThriftTransportProtocolLayer>& layer)
{
    if (!layer)
    {
        throw std::invalid_argument("ZarnUboSwitchThriftClientsFabric needs a transport-protocol layer");
    }
    return layer;
}

} // namespace

std::string ZarnUboSwitchThriftClientsFabric::MultiplexedName(ServiceName name)
{
    return IsService(name) ? kMultiplexedNames[name] : std::string();
}

ZarnUboSwitchThriftClientsFabric::ZarnUboSwitchThriftClientsFabric(
    const std::shared_ptr<IThriftTransportProtocolLayer>& layer)
    : m_layer(Required(layer)),
      m_logger(Qor::Logging::Loader::Loggers::GetInstance()->GetLogger("ZarnUboSwitchThriftClientsFabric"))
{
}

// The temporary layer factory builds one created but unconnected layer and is then dropped. Its
// address look-up lives on in that layer, shared with no other.
ZarnUboSwitchThriftClientsFabric::ZarnUboSwitchThriftClientsFabric(const std::string& host, std::int32_t port,
                                                                   std::int32_t connectTimeoutMs,
                                                                   std::int32_t receiveTimeoutMs)
    : ZarnUboSwitchThriftClientsFabric(
          ThriftTransportProtocolLayerFactory(host, port, connectTimeoutMs, receiveTimeoutMs).Create())
{
}

ZarnUboSwitchThriftClientsFabric::~ZarnUboSwitchThriftClientsFabric()
{
    try
    {
        // Closes the layer even when the caller that passed it in still holds a reference to it.
        // Exceptions are swallowed because a destructor must not throw.
        m_layer->Close();
    }
    catch (...)
    {
        // The layer releases its socket when it goes in any case.
    }
}

void ZarnUboSwitchThriftClientsFabric::Open()
{
    m_layer->Open();
}

bool ZarnUboSwitchThriftClientsFabric::IsOpen()
{
    // Reports only what the layer reports; nothing is sent to the backend to check the connection.
    return m_layer->IsOpen();
}

void ZarnUboSwitchThriftClientsFabric::Close()
{
    m_layer->Close();
}

std::shared_ptr<apache::thrift::protocol::TProtocol> ZarnUboSwitchThriftClientsFabric::GetProtocol(ServiceName name)
{
    if (!IsService(name))
    {
        return nullptr;
    }
    // A reference into the array, so the protocol made below is cached for every later call with
    // the same name.
    auto& slot = m_protocols[name];
    if (!slot)
    {
        auto protocol = m_layer->GetProtocol();
        if (!protocol)
        {
            // Thrown before anything is cached, so the slot stays empty and a later call can still
            // fill it once the layer has a protocol.
            throw apache::thrift::transport::TTransportException(
                apache::thrift::transport::TTransportException::NOT_OPEN,
                "The transport-protocol layer has no protocol: it was not created");
        }
        // Multiplexed under the service's name, and every reply checked against its call.
        slot = Qor::ThriftSupport::ThriftFactory::MakeServiceProtocol(protocol, kMultiplexedNames[name]);
    }
    return slot;
}

template <typename Client>
std::shared_ptr<Client> ZarnUboSwitchThriftClientsFabric::ClientOf(ServiceName name)
{
    // No range check here because each caller passes a named enumerator. The slot is a
    // shared_ptr<void>, and the static cast back below is valid only because each slot is filled
    // and read with the same Client type by its one getter.
    auto& slot = m_clients[name];
    if (!slot)
    {
        // If GetProtocol throws NOT_OPEN, the slot stays empty and the next getter call tries
        // again.
        slot = std::make_shared<Client>(GetProtocol(name));
    }
    return std::static_pointer_cast<Client>(slot);
}

std::shared_ptr<QorSwitchApi::ConfigClient> ZarnUboSwitchThriftClientsFabric::GetConfigClient()
{
    return ClientOf<QorSwitchApi::ConfigClient>(Config);
}

std::shared_ptr<QorSwitchApi::EthernetClient> ZarnUboSwitchThriftClientsFabric::GetEthernetClient()
{
    return ClientOf<QorSwitchApi::EthernetClient>(Ethernet);
}

std::shared_ptr<QorSwitchApi::GeneralPurposeClient> ZarnUboSwitchThriftClientsFabric::GetGeneralPurposeClient()
{
    return ClientOf<QorSwitchApi::GeneralPurposeClient>(GeneralPurpose);
}

std::shared_ptr<QorSwitchApi::HwMonitoringClient> ZarnUboSwitchThriftClientsFabric::GetHwMonitoringClient()
{
    return ClientOf<QorSwitchApi::HwMonitoringClient>(HwMonitoring);
}

std::shared_ptr<QorSwitchApi::InterfacesClient> ZarnUboSwitchThriftClientsFabric::GetInterfacesClient()
{
    return ClientOf<QorSwitchApi::InterfacesClient>(Interfaces);
}

std::shared_ptr<QorSwitchApi::LagIfClient> ZarnUboSwitchThriftClientsFabric::GetLagIfClient()
{
    return ClientOf<QorSwitchApi::LagIfClient>(LagIf);
}

std::shared_ptr<QorSwitchApi::LLDPClient> ZarnUboSwitchThriftClientsFabric::GetLLDPClient()
{
    return ClientOf<QorSwitchApi::LLDPClient>(LLDP);
}

std::shared_ptr<QorSwitchApi::McRouteClient> ZarnUboSwitchThriftClientsFabric::GetMcRouteClient()
{
    return ClientOf<QorSwitchApi::McRouteClient>(McRoute);
}

std::shared_ptr<QorSwitchApi::MirroringClient> ZarnUboSwitchThriftClientsFabric::GetMirroringClient()
{
    return ClientOf<QorSwitchApi::MirroringClient>(Mirroring);
}

std::shared_ptr<QorSwitchApi::NattingClient> ZarnUboSwitchThriftClientsFabric::GetNattingClient()
{
    return ClientOf<QorSwitchApi::NattingClient>(Natting);
}

std::shared_ptr<QorSwitchApi::PrsIfClient> ZarnUboSwitchThriftClientsFabric::GetPrsIfClient()
{
    return ClientOf<QorSwitchApi::PrsIfClient>(PrsIf);
}

std::shared_ptr<QorSwitchApi::PTPClient> ZarnUboSwitchThriftClientsFabric::GetPTPClient()
{
    return ClientOf<QorSwitchApi::PTPClient>(PTP);
}

std::shared_ptr<QorSwitchApi::VirtualInterfacesClient> ZarnUboSwitchThriftClientsFabric::GetVirtualInterfacesClient()
{
    return ClientOf<QorSwitchApi::VirtualInterfacesClient>(VirtualInterfaces);
}

std::shared_ptr<QorSwitchApi::VlanClient> ZarnUboSwitchThriftClientsFabric::GetVlanClient()
{
    return ClientOf<QorSwitchApi::VlanClient>(Vlan);
}

std::shared_ptr<QorZarnAPI::ManagementClient> ZarnUboSwitchThriftClientsFabric::GetManagementClient()
{
    return ClientOf<QorZarnAPI::ManagementClient>(Management);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
