/*
 * Declares the Ethernet backend proxy, which binds the shared ThriftProxyClient base to the
 * generated EthernetClient from the fabric's GetEthernetClient and adds three Ethernet interface
 * operations.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "Ethernet" service.
class ZarnUboSwitchThriftEthernetProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchEthernetClient,
                               QorSwitchApi::EthernetClient, &ZarnUboSwitchThriftClientsFabric::GetEthernetClient>
{
public:
    explicit ZarnUboSwitchThriftEthernetProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    void ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                      const std::vector<std::string>& ethList) override;
    // The ethList names choose which entries are asked about, and FromWire builds the vector of
    // domain EthInfo from the wire list.
    std::vector<Dto::EthInfo> GetEthInfo(const Dto::Header& header, const std::vector<std::string>& ethList) override;
    std::vector<Dto::HwDesc> GetHardwareDesc(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
