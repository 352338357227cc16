/*
 * Implements the PTP proxy, forwarding each call to the generated PTPClient through the base
 * Forward, header first. AddInterfaces, RemoveInterfaces and DelPTPConfig each take a std::int8_t
 * domain, while SetPTPConfig passes a whole PTPConfig.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftPTPProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::PTPClient;

// Moves the fabric into the base along with this class's own name.
ZarnUboSwitchThriftPTPProxyClient::ZarnUboSwitchThriftPTPProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftPTPProxyClient")
{
}

void ZarnUboSwitchThriftPTPProxyClient::SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config)
{
    Forward(&Generated::SetConfig, header, config);
}

void ZarnUboSwitchThriftPTPProxyClient::AddInterfaces(const Dto::Header& header, std::int8_t domain,
                                                      const std::vector<std::string>& ifList)
{
    // domain is std::int8_t, so only -128..127 can be passed. ifList goes through as given.
    Forward(&Generated::AddInterfaces, header, domain, ifList);
}

void ZarnUboSwitchThriftPTPProxyClient::RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                                                         const std::vector<std::string>& ifList)
{
    Forward(&Generated::RemoveInterfaces, header, domain, ifList);
}

void ZarnUboSwitchThriftPTPProxyClient::DelPTPConfig(const Dto::Header& header, std::int8_t domain)
{
    // DelPTPConfig reaches the generated DelConfig with only the header and domain.
    Forward(&Generated::DelConfig, header, domain);
}

std::vector<Dto::PTPConfig> ZarnUboSwitchThriftPTPProxyClient::GetPTPConfig(const Dto::Header& header)
{
    // GetPTPConfig returns a list of PTPConfig, while SetPTPConfig sends one.
    return Forward(&Generated::GetConfig, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
