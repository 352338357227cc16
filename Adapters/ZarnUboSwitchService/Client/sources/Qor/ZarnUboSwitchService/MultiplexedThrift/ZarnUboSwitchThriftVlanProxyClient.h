/*
 * Declares the VLAN proxy: a ThriftProxyClient bound to the domain VLAN interface, the generated
 * VlanClient and the fabric getter GetVlanClient. Each of its five overrides takes a Dto::Header
 * first.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "Vlan" service.
class ZarnUboSwitchThriftVlanProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchVlanClient, QorSwitchApi::VlanClient,
                               &ZarnUboSwitchThriftClientsFabric::GetVlanClient>
{
public:
    explicit ZarnUboSwitchThriftVlanProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    // vid is std::int16_t throughout, so values are limited to -32768..32767.
    void AddVlan(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) override;
    // Same signature as AddVlan, so a call swapped between the two still compiles.
    void SetVlanProperties(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) override;
    void DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids) override;
    void DeleteAllVlans(const Dto::Header& header) override;
    std::vector<Dto::VlanDesc> GetVlanDesc(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
