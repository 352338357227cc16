/*
 * Declares the LLDP proxy, which implements the domain LLDP client interface by deriving from
 * ThriftProxyClient. The template arguments bind that interface, the generated LLDPClient and the
 * fabric getter GetLLDPClient, which is named as the source of that client.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "LLDP" service.
class ZarnUboSwitchThriftLLDPProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchLLDPClient, QorSwitchApi::LLDPClient,
                               &ZarnUboSwitchThriftClientsFabric::GetLLDPClient>
{
public:
    // Takes shared ownership of the fabric. Because the constructor is explicit, a fabric pointer
    // is never silently converted into a proxy.
    explicit ZarnUboSwitchThriftLLDPProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    void SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config) override;
    Dto::LldpConfig GetLldpConfig(const Dto::Header& header) override;
    std::vector<Dto::LldpInfo> GetLldpInfo(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
