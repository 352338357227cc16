/*
 * Implements the VLAN proxy, forwarding each call to the generated VlanClient through the base
 * Forward, header first. AddVlan and SetVlanProperties map to Add and SetProperties with the same
 * vid and VlanProp arguments, so only the Forward target tells them apart.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftVlanProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::VlanClient;

// Moves the fabric into the base along with this class's own name.
ZarnUboSwitchThriftVlanProxyClient::ZarnUboSwitchThriftVlanProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftVlanProxyClient")
{
}

void ZarnUboSwitchThriftVlanProxyClient::AddVlan(const Dto::Header& header, std::int16_t vid,
                                                 const Dto::VlanProp& properties)
{
    Forward(&Generated::Add, header, vid, properties);
}

void ZarnUboSwitchThriftVlanProxyClient::SetVlanProperties(const Dto::Header& header, std::int16_t vid,
                                                           const Dto::VlanProp& properties)
{
    Forward(&Generated::SetProperties, header, vid, properties);
}

void ZarnUboSwitchThriftVlanProxyClient::DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids)
{
    // DeleteVlans passes a whole list of 16-bit vids in one call. This class has no single-vid
    // delete.
    Forward(&Generated::Delete, header, vids);
}

void ZarnUboSwitchThriftVlanProxyClient::DeleteAllVlans(const Dto::Header& header)
{
    // DeleteAllVlans reaches the generated DeleteAll with only the header.
    Forward(&Generated::DeleteAll, header);
}

std::vector<Dto::VlanDesc> ZarnUboSwitchThriftVlanProxyClient::GetVlanDesc(const Dto::Header& header)
{
    // Returns the VlanDesc records as Forward yields them.
    return Forward(&Generated::GetDesc, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
