/*
 * Declares the link-aggregation proxy: a ThriftProxyClient bound to the domain link-aggregation
 * interface, the generated LagIfClient and the fabric getter GetLagIfClient. It overrides the
 * single ConfigureLag call.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "LagIf" service.
class ZarnUboSwitchThriftLinkAggregationProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchLinkAggregationClient,
                               QorSwitchApi::LagIfClient, &ZarnUboSwitchThriftClientsFabric::GetLagIfClient>
{
public:
    // The constructor is explicit, so a bare fabric pointer never converts into a proxy by
    // accident.
    explicit ZarnUboSwitchThriftLinkAggregationProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    void ConfigureLag(const Dto::Header& header, const std::string& lagName,
                      const std::vector<std::string>& ethList) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
