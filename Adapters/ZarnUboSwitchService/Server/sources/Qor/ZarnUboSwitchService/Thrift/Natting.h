/*
 * Declares the Natting handler over the generated NattingIf interface and the natting facade. Each
 * of its nine operations takes the request header and is implemented by forwarding.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/INattingServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/Natting.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Natting": NAT entries and NAT flows.
class Natting : public ServerHandler<QorSwitchApi::NattingIf, Domain::Interfaces::INattingServerApplicationService>
{
public:
    explicit Natting(std::shared_ptr<Facade> facade);

    void Add(const QorSwitchApi::Header_t& header, const QorSwitchApi::Nat_t& nat) override;
    // A NAT entry is addressed by name here, while flows are addressed by a flow list or by user
    // IDs.
    void Delete(const QorSwitchApi::Header_t& header, const std::string& natName) override;
    void AddFlow(const QorSwitchApi::Header_t& header, const QorSwitchApi::NatFlow_t& route, const std::string& UserId,
                 const bool Persistent, const int16_t TTL) override;
    void DeleteByFlow(const QorSwitchApi::Header_t& header, const std::vector<QorSwitchApi::NatFlow_t>& routeList,
                      const std::string& UserId) override;
    void DeleteByUserId(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList) override;
    // Covers flows only and is kept apart from DeleteAll, which goes to DeleteAllNatting.
    void DeleteAllFlows(const QorSwitchApi::Header_t& header) override;
    void DeleteAll(const QorSwitchApi::Header_t& header) override;
    void KeepAlive(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList) override;
    // result receives a single NattingInfo_t, not a list.
    void GetInfos(QorSwitchApi::NattingInfo_t& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
