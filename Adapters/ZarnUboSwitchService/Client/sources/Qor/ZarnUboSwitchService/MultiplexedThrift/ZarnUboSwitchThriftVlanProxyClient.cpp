#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftVlanProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanDescConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanPropConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::VlanClient;

ZarnUboSwitchThriftVlanProxyClient::ZarnUboSwitchThriftVlanProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftVlanProxyClient")
{
}

void ZarnUboSwitchThriftVlanProxyClient::AddVlan(const Dto::Header& header, std::int16_t vid,
                                                 const Dto::VlanProp& properties)
{
    Call([&](Generated& client)
         { client.Add(HeaderConverter::ToGenerated(header), vid, VlanPropConverter::ToGenerated(properties)); });
}

void ZarnUboSwitchThriftVlanProxyClient::SetVlanProperties(const Dto::Header& header, std::int16_t vid,
                                                           const Dto::VlanProp& properties)
{
    Call(
        [&](Generated& client) {
            client.SetProperties(HeaderConverter::ToGenerated(header), vid, VlanPropConverter::ToGenerated(properties));
        });
}

void ZarnUboSwitchThriftVlanProxyClient::DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids)
{
    Call([&](Generated& client) { client.Delete(HeaderConverter::ToGenerated(header), vids); });
}

void ZarnUboSwitchThriftVlanProxyClient::DeleteAllVlans(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DeleteAll(HeaderConverter::ToGenerated(header)); });
}

std::vector<Dto::VlanDesc> ZarnUboSwitchThriftVlanProxyClient::GetVlanDesc(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::VlanDesc_t> reply;
            client.GetDesc(reply, HeaderConverter::ToGenerated(header));
            return VlanDescConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
