/*
 * Each Natting operation logs an Info record with its own text and forwards to the NAT facade
 * through the call macros, converting wire types with FromWire. GetInfos writes ToWire of the
 * facade's answer into result. NAT entries and NAT flows go to separate facade operations:
 * DeleteAll maps to DeleteAllNatting, and DeleteAllFlows maps to DeleteAllFlows.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Natting.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

Natting::Natting(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Natting")
{
    QOR_LOG_INFO(m_logger, "Server Natting::Natting Called");
}

void Natting::Add(const QorSwitchApi::Header_t& header, const QorSwitchApi::Nat_t& nat)
{
    QOR_SERVER_CALL("Nating::Add", AddNatting, header, nat);
}

void Natting::Delete(const QorSwitchApi::Header_t& header, const std::string& natName)
{
    QOR_SERVER_CALL("Nating::Delete", DeleteNatting, header, natName);
}

void Natting::AddFlow(const QorSwitchApi::Header_t& header, const QorSwitchApi::NatFlow_t& route,
                      const std::string& UserId, const bool Persistent, const int16_t TTL)
{
    // The flow argument is a NatFlow_t despite its name route, and the argument order must match
    // the facade's AddFlow.
    QOR_SERVER_CALL("Nating::AddFlow", AddFlow, header, route, UserId, Persistent, TTL);
}

void Natting::DeleteByFlow(const QorSwitchApi::Header_t& header, const std::vector<QorSwitchApi::NatFlow_t>& routeList,
                           const std::string& UserId)
{
    QOR_SERVER_CALL("Nating::DeleteByFlow", DeleteNattingByFlow, header, routeList, UserId);
}

void Natting::DeleteByUserId(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList)
{
    QOR_SERVER_CALL("Nating::DeleteByUserId", DeleteNattingByUserId, header, UserIdList);
}

void Natting::DeleteAllFlows(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("Nating::DeleteAllFlows", DeleteAllFlows, header);
}

void Natting::DeleteAll(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("Nating::DeleteAll", DeleteAllNatting, header);
}

void Natting::KeepAlive(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList)
{
    // KeepAlive goes to KeepNattingAlive, not to a facade operation named KeepAlive.
    QOR_SERVER_CALL("Nating::KeepAlive", KeepNattingAlive, header, UserIdList);
}

void Natting::GetInfos(QorSwitchApi::NattingInfo_t& result, const QorSwitchApi::Header_t& header)
{
    // result is assigned only once the facade answer has been converted; on failure the caller's
    // struct stays as passed.
    QOR_SERVER_QUERY(result, "Nating::GetInfos", GetNattingInfos, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
