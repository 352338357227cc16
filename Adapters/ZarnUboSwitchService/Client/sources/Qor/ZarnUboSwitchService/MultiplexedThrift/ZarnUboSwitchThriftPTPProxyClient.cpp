#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftPTPProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PTPConfigConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::PTPClient;

ZarnUboSwitchThriftPTPProxyClient::ZarnUboSwitchThriftPTPProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftPTPProxyClient")
{
}

void ZarnUboSwitchThriftPTPProxyClient::SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config)
{
    Call([&](Generated& client)
         { client.SetConfig(HeaderConverter::ToGenerated(header), PTPConfigConverter::ToGenerated(config)); });
}

void ZarnUboSwitchThriftPTPProxyClient::AddInterfaces(const Dto::Header& header, std::int8_t domain,
                                                      const std::vector<std::string>& ifList)
{
    Call([&](Generated& client) { client.AddInterfaces(HeaderConverter::ToGenerated(header), domain, ifList); });
}

void ZarnUboSwitchThriftPTPProxyClient::RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                                                         const std::vector<std::string>& ifList)
{
    Call([&](Generated& client) { client.RemoveInterfaces(HeaderConverter::ToGenerated(header), domain, ifList); });
}

void ZarnUboSwitchThriftPTPProxyClient::DelPTPConfig(const Dto::Header& header, std::int8_t domain)
{
    Call([&](Generated& client) { client.DelConfig(HeaderConverter::ToGenerated(header), domain); });
}

std::vector<Dto::PTPConfig> ZarnUboSwitchThriftPTPProxyClient::GetPTPConfig(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::PTPConfig_t> reply;
            client.GetConfig(reply, HeaderConverter::ToGenerated(header));
            return PTPConfigConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
