/*
 * Declares the PTP proxy: a ThriftProxyClient bound to the domain PTP interface, the generated
 * PTPClient and the fabric getter GetPTPClient. Each of its five overrides takes a Dto::Header
 * first.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "PTP" service.
class ZarnUboSwitchThriftPTPProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchPTPClient, QorSwitchApi::PTPClient,
                               &ZarnUboSwitchThriftClientsFabric::GetPTPClient>
{
public:
    explicit ZarnUboSwitchThriftPTPProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    void SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config) override;
    // AddInterfaces and RemoveInterfaces share one signature, so swapping them at a call site
    // still compiles.
    void AddInterfaces(const Dto::Header& header, std::int8_t domain, const std::vector<std::string>& ifList) override;
    void RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                          const std::vector<std::string>& ifList) override;
    // Deletes by domain alone, with no PTPConfig argument.
    void DelPTPConfig(const Dto::Header& header, std::int8_t domain) override;
    std::vector<Dto::PTPConfig> GetPTPConfig(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
