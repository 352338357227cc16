/*
 * Declares the protection-switching proxy: a ThriftProxyClient bound to the domain
 * protection-switching interface, the generated PrsIfClient and the fabric getter GetPrsIfClient.
 * Each of its six overrides takes a Dto::Header first.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "PrsIf" service.
class ZarnUboSwitchThriftProtectionSwitchingProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                               QorSwitchApi::PrsIfClient, &ZarnUboSwitchThriftClientsFabric::GetPrsIfClient>
{
public:
    explicit ZarnUboSwitchThriftProtectionSwitchingProxyClient(
        std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    // ConfigurePrs is the only call here that takes a single Prs name. The rest take prsList.
    void ConfigurePrs(const Dto::Header& header, const std::string& prsName, const std::string& primaryIf,
                      const std::string& secondaryIf) override;
    void SetPrsParam(const Dto::Header& header, const std::vector<std::string>& prsList,
                     const Dto::PrsParam& param) override;
    // Both getters return std::map, so results are ordered by key string, not by the order of
    // prsList.
    std::map<std::string, Dto::PrsParam> GetPrsParam(const Dto::Header& header,
                                                     const std::vector<std::string>& prsList) override;
    std::map<std::string, Dto::PrsState> GetPrsStatus(const Dto::Header& header,
                                                      const std::vector<std::string>& prsList) override;
    void ForcePrsPath(const Dto::Header& header, const std::vector<std::string>& prsList,
                      const Dto::PrsPath& path) override;
    void ResetPrs(const Dto::Header& header, const std::vector<std::string>& prsList) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
