#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLinkAggregationProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::LagIfClient;

ZarnUboSwitchThriftLinkAggregationProxyClient::ZarnUboSwitchThriftLinkAggregationProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftLinkAggregationProxyClient")
{
}

void ZarnUboSwitchThriftLinkAggregationProxyClient::ConfigureLag(const Dto::Header& header, const std::string& lagName,
                                                                 const std::vector<std::string>& ethList)
{
    Call([&](Generated& client) { client.Configure(HeaderConverter::ToGenerated(header), lagName, ethList); });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
