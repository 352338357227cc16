/*
 * Implements the link-aggregation proxy. Its one call goes to the generated LagIf client's
 * Configure through the base Forward.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftLinkAggregationProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::LagIfClient;

// Moves the fabric into the base together with this class's own name.
ZarnUboSwitchThriftLinkAggregationProxyClient::ZarnUboSwitchThriftLinkAggregationProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftLinkAggregationProxyClient")
{
}

void ZarnUboSwitchThriftLinkAggregationProxyClient::ConfigureLag(const Dto::Header& header, const std::string& lagName,
                                                                 const std::vector<std::string>& ethList)
{
    // ConfigureLag maps onto the generated Configure, with lagName and ethList forwarded as given.
    Forward(&Generated::Configure, header, lagName, ethList);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
