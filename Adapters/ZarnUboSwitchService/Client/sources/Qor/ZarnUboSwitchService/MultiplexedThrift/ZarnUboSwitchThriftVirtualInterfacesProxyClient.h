/*
 * Declares the virtual-interfaces proxy: a ThriftProxyClient bound to the domain
 * virtual-interfaces interface, the generated VirtualInterfacesClient and the fabric getter
 * GetVirtualInterfacesClient. It overrides the single ConfigureVI call.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVirtualInterfacesClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "VirtualInterfaces" service.
class ZarnUboSwitchThriftVirtualInterfacesProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchVirtualInterfacesClient,
                               QorSwitchApi::VirtualInterfacesClient,
                               &ZarnUboSwitchThriftClientsFabric::GetVirtualInterfacesClient>
{
public:
    explicit ZarnUboSwitchThriftVirtualInterfacesProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    // vid is std::int16_t, the same type the VLAN proxy uses for its vids, limited to
    // -32768..32767.
    void ConfigureVI(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig,
                     std::int16_t vid) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
