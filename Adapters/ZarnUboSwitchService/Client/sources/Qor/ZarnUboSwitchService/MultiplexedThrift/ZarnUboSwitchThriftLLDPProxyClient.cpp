#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLLDPProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpInfoConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::LLDPClient;

ZarnUboSwitchThriftLLDPProxyClient::ZarnUboSwitchThriftLLDPProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftLLDPProxyClient")
{
}

void ZarnUboSwitchThriftLLDPProxyClient::SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config)
{
    Call([&](Generated& client)
         { client.SetConfig(HeaderConverter::ToGenerated(header), LldpConfigConverter::ToGenerated(config)); });
}

Dto::LldpConfig ZarnUboSwitchThriftLLDPProxyClient::GetLldpConfig(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            QorSwitchApi::lldpConfig_t reply;
            client.GetConfig(reply, HeaderConverter::ToGenerated(header));
            return LldpConfigConverter::FromGenerated(reply);
        });
}

std::vector<Dto::LldpInfo> ZarnUboSwitchThriftLLDPProxyClient::GetLldpInfo(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::lldpInfo_t> reply;
            client.GetInfo(reply, HeaderConverter::ToGenerated(header));
            return LldpInfoConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
