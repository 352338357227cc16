/*
 * Implements the LLDP proxy. Each interface call goes to the matching generated LLDP Thrift client
 * method through the base Forward, and the header and arguments pass through unchanged.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLLDPProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::LLDPClient;

// The fabric is moved into the base, so no extra shared reference is taken. The string is this
// class's own name.
ZarnUboSwitchThriftLLDPProxyClient::ZarnUboSwitchThriftLLDPProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftLLDPProxyClient")
{
}

void ZarnUboSwitchThriftLLDPProxyClient::SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config)
{
    Forward(&Generated::SetConfig, header, config);
}

Dto::LldpConfig ZarnUboSwitchThriftLLDPProxyClient::GetLldpConfig(const Dto::Header& header)
{
    // GetLldpConfig reaches the generated GetConfig, whose name drops the Lldp prefix.
    return Forward(&Generated::GetConfig, header);
}

std::vector<Dto::LldpInfo> ZarnUboSwitchThriftLLDPProxyClient::GetLldpInfo(const Dto::Header& header)
{
    return Forward(&Generated::GetInfo, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
