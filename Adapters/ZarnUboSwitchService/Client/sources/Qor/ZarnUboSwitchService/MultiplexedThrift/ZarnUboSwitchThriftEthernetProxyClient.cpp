#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftEthernetProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwDescConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::EthernetClient;

ZarnUboSwitchThriftEthernetProxyClient::ZarnUboSwitchThriftEthernetProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftEthernetProxyClient")
{
}

void ZarnUboSwitchThriftEthernetProxyClient::ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                                                          const std::vector<std::string>& ethList)
{
    Call([&](Generated& client)
         { client.Configure(HeaderConverter::ToGenerated(header), EthConfigConverter::ToGenerated(config), ethList); });
}

std::vector<Dto::EthInfo> ZarnUboSwitchThriftEthernetProxyClient::GetEthInfo(const Dto::Header& header,
                                                                             const std::vector<std::string>& ethList)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::EthInfo_t> reply;
            client.GetEthInfo(reply, HeaderConverter::ToGenerated(header), ethList);
            return EthInfoConverter::FromGenerated(reply);
        });
}

std::vector<Dto::HwDesc> ZarnUboSwitchThriftEthernetProxyClient::GetHardwareDesc(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::HwDesc_t> reply;
            client.GetHardwareDesc(reply, HeaderConverter::ToGenerated(header));
            return HwDescConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
