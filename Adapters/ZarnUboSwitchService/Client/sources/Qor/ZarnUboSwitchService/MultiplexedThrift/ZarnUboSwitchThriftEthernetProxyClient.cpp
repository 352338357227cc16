/*
 * Implements the Ethernet backend proxy. Each operation forwards under the guard to a generated
 * EthernetClient method, with ConfigureEth mapped onto the generated Configure, and replies are
 * converted back to domain form.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftEthernetProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::EthernetClient;

ZarnUboSwitchThriftEthernetProxyClient::ZarnUboSwitchThriftEthernetProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftEthernetProxyClient")
{
}

void ZarnUboSwitchThriftEthernetProxyClient::ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                                                          const std::vector<std::string>& ethList)
{
    // config is converted through its tag to the generated structure, while ethList, a list of
    // strings, passes through unchanged because it is the same on both sides.
    Forward(&Generated::Configure, header, config, ethList);
}

std::vector<Dto::EthInfo> ZarnUboSwitchThriftEthernetProxyClient::GetEthInfo(const Dto::Header& header,
                                                                             const std::vector<std::string>& ethList)
{
    return Forward(&Generated::GetEthInfo, header, ethList);
}

std::vector<Dto::HwDesc> ZarnUboSwitchThriftEthernetProxyClient::GetHardwareDesc(const Dto::Header& header)
{
    return Forward(&Generated::GetHardwareDesc, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
