/*
 * Declares the natting proxy: a ThriftProxyClient bound to the domain natting interface, the
 * generated NattingClient and the fabric getter GetNattingClient. Of its nine overrides, only
 * GetNattingInfos returns a value, and each takes a Dto::Header first.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "Natting" service.
class ZarnUboSwitchThriftNattingProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchNattingClient,
                               QorSwitchApi::NattingClient, &ZarnUboSwitchThriftClientsFabric::GetNattingClient>
{
public:
    explicit ZarnUboSwitchThriftNattingProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    void AddNatting(const Dto::Header& header, const Dto::Nat& nat) override;
    void DeleteNatting(const Dto::Header& header, const std::string& natName) override;
    // ttl is std::int16_t, so it is limited to -32768..32767.
    void AddFlow(const Dto::Header& header, const Dto::NatFlow& flow, const std::string& userId, bool persistent,
                 std::int16_t ttl) override;
    void DeleteNattingByFlow(const Dto::Header& header, const std::vector<Dto::NatFlow>& flows,
                             const std::string& userId) override;
    void DeleteNattingByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList) override;
    // DeleteAllFlows and DeleteAllNatting have identical signatures, so the compiler cannot catch
    // a call made to the wrong one.
    void DeleteAllFlows(const Dto::Header& header) override;
    void DeleteAllNatting(const Dto::Header& header) override;
    void KeepNattingAlive(const Dto::Header& header, const std::vector<std::string>& userIdList) override;
    Dto::NattingInfo GetNattingInfos(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
