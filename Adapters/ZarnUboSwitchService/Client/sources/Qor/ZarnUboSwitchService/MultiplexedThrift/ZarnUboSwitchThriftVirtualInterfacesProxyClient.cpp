#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftVirtualInterfacesProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::VirtualInterfacesClient;

ZarnUboSwitchThriftVirtualInterfacesProxyClient::ZarnUboSwitchThriftVirtualInterfacesProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftVirtualInterfacesProxyClient")
{
}

void ZarnUboSwitchThriftVirtualInterfacesProxyClient::ConfigureVI(const Dto::Header& header, const std::string& ifName,
                                                                  const Dto::IfIpConfig& ipConfig, std::int16_t vid)
{
    Call(
        [&](Generated& client) {
            client.Configure(HeaderConverter::ToGenerated(header), ifName, IfIpConfigConverter::ToGenerated(ipConfig),
                             vid);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
