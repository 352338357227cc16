#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftNattingProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatFlowConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NattingInfoConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::NattingClient;

ZarnUboSwitchThriftNattingProxyClient::ZarnUboSwitchThriftNattingProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftNattingProxyClient")
{
}

void ZarnUboSwitchThriftNattingProxyClient::AddNatting(const Dto::Header& header, const Dto::Nat& nat)
{
    Call([&](Generated& client) { client.Add(HeaderConverter::ToGenerated(header), NatConverter::ToGenerated(nat)); });
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteNatting(const Dto::Header& header, const std::string& natName)
{
    Call([&](Generated& client) { client.Delete(HeaderConverter::ToGenerated(header), natName); });
}

void ZarnUboSwitchThriftNattingProxyClient::AddFlow(const Dto::Header& header, const Dto::NatFlow& flow,
                                                    const std::string& userId, bool persistent, std::int16_t ttl)
{
    Call(
        [&](Generated& client)
        {
            client.AddFlow(HeaderConverter::ToGenerated(header), NatFlowConverter::ToGenerated(flow), userId,
                           persistent, ttl);
        });
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteNattingByFlow(const Dto::Header& header,
                                                                const std::vector<Dto::NatFlow>& flows,
                                                                const std::string& userId)
{
    Call([&](Generated& client)
         { client.DeleteByFlow(HeaderConverter::ToGenerated(header), NatFlowConverter::ToGenerated(flows), userId); });
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteNattingByUserId(const Dto::Header& header,
                                                                  const std::vector<std::string>& userIdList)
{
    Call([&](Generated& client) { client.DeleteByUserId(HeaderConverter::ToGenerated(header), userIdList); });
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteAllFlows(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DeleteAllFlows(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteAllNatting(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DeleteAll(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftNattingProxyClient::KeepNattingAlive(const Dto::Header& header,
                                                             const std::vector<std::string>& userIdList)
{
    Call([&](Generated& client) { client.KeepAlive(HeaderConverter::ToGenerated(header), userIdList); });
}

Dto::NattingInfo ZarnUboSwitchThriftNattingProxyClient::GetNattingInfos(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            QorSwitchApi::NattingInfo_t reply;
            client.GetInfos(reply, HeaderConverter::ToGenerated(header));
            return NattingInfoConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
