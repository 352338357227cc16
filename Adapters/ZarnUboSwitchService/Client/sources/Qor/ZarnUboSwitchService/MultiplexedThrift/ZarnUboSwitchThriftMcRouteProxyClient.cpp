#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftMcRouteProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteKeyConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::McRouteClient;

ZarnUboSwitchThriftMcRouteProxyClient::ZarnUboSwitchThriftMcRouteProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftMcRouteProxyClient")
{
}

void ZarnUboSwitchThriftMcRouteProxyClient::AddRoute(const Dto::Header& header, const Dto::McRoute& route,
                                                     const std::string& userId, bool persistent, std::int16_t ttl)
{
    Call(
        [&](Generated& client) {
            client.Add(HeaderConverter::ToGenerated(header), McRouteConverter::ToGenerated(route), userId, persistent,
                       ttl);
        });
}

void ZarnUboSwitchThriftMcRouteProxyClient::KeepAlive(const Dto::Header& header,
                                                      const std::vector<std::string>& userIdList)
{
    Call([&](Generated& client) { client.KeepAlive(HeaderConverter::ToGenerated(header), userIdList); });
}

void ZarnUboSwitchThriftMcRouteProxyClient::SetRouteDescription(const Dto::Header& header, const Dto::McRouteKey& key,
                                                                const std::string& description)
{
    Call(
        [&](Generated& client) {
            client.SetDescription(HeaderConverter::ToGenerated(header), McRouteKeyConverter::ToGenerated(key),
                                  description);
        });
}

void ZarnUboSwitchThriftMcRouteProxyClient::DeleteByRoute(const Dto::Header& header,
                                                          const std::vector<Dto::McRoute>& routes,
                                                          const std::string& userId)
{
    Call(
        [&](Generated& client)
        { client.DeleteByRoute(HeaderConverter::ToGenerated(header), McRouteConverter::ToGenerated(routes), userId); });
}

void ZarnUboSwitchThriftMcRouteProxyClient::DeleteByUserId(const Dto::Header& header,
                                                           const std::vector<std::string>& userIdList)
{
    Call([&](Generated& client) { client.DeleteByUserId(HeaderConverter::ToGenerated(header), userIdList); });
}

void ZarnUboSwitchThriftMcRouteProxyClient::DeleteAllRoutes(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DeleteAll(HeaderConverter::ToGenerated(header)); });
}

std::vector<Dto::McRoute> ZarnUboSwitchThriftMcRouteProxyClient::GetAllRoutes(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::McRoute_t> reply;
            client.GetAllRoutes(reply, HeaderConverter::ToGenerated(header));
            return McRouteConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
