/*
 * Implements the virtual-interfaces proxy. Its one call goes to the generated
 * VirtualInterfacesClient's Configure through the base Forward.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftVirtualInterfacesProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::VirtualInterfacesClient;

// Moves the fabric into the base along with this class's own name.
ZarnUboSwitchThriftVirtualInterfacesProxyClient::ZarnUboSwitchThriftVirtualInterfacesProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftVirtualInterfacesProxyClient")
{
}

void ZarnUboSwitchThriftVirtualInterfacesProxyClient::ConfigureVI(const Dto::Header& header, const std::string& ifName,
                                                                  const Dto::IfIpConfig& ipConfig, std::int16_t vid)
{
    // ifName, ipConfig and the 16-bit vid go through in the order the interface takes them.
    Forward(&Generated::Configure, header, ifName, ipConfig, vid);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
