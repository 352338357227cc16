/*
 * Declares the GeneralPurpose backend proxy, which binds the ThriftProxyClient base to the
 * generated GeneralPurposeClient from GetGeneralPurposeClient. It adds version, identity, update,
 * reboot, config dump and user flag operations.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "GeneralPurpose" service.
class ZarnUboSwitchThriftGeneralPurposeProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchGeneralPurposeClient,
                               QorSwitchApi::GeneralPurposeClient,
                               &ZarnUboSwitchThriftClientsFabric::GetGeneralPurposeClient>
{
public:
    explicit ZarnUboSwitchThriftGeneralPurposeProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    // Unlike the other arguments, module is taken by value; Forward still binds it by const
    // reference.
    std::string GetVersion(const Dto::Header& header, Dto::ModuleVersion module) override;
    std::string GetUniqueId(const Dto::Header& header) override;
    void BoardUpdater(const Dto::Header& header, const std::string& updateFilePath) override;
    void Reboot(const Dto::Header& header) override;
    void DumpCurrentConfigToLog(const Dto::Header& header) override;
    std::string DumpCurrentConfig(const Dto::Header& header) override;
    // GetUserFlags and SetUserFlags carry the flags as one signed 64-bit value.
    std::int64_t GetUserFlags(const Dto::Header& header) override;
    void SetUserFlags(const Dto::Header& header, std::int64_t flags) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
