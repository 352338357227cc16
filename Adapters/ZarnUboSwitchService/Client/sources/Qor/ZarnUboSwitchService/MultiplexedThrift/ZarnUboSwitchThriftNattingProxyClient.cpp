/*
 * Implements the natting proxy, forwarding each call to the matching generated NattingClient
 * method through the base Forward, header first. By argument type, the calls split into two
 * groups. The first handles named Nat entries (Add, Delete, DeleteAll). The second handles NatFlow
 * entries alongside userId strings (AddFlow, DeleteByFlow, DeleteByUserId, DeleteAllFlows,
 * KeepAlive).
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftNattingProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::NattingClient;

// Moves the fabric into the base along with this class's own name.
ZarnUboSwitchThriftNattingProxyClient::ZarnUboSwitchThriftNattingProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftNattingProxyClient")
{
}

void ZarnUboSwitchThriftNattingProxyClient::AddNatting(const Dto::Header& header, const Dto::Nat& nat)
{
    Forward(&Generated::Add, header, nat);
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteNatting(const Dto::Header& header, const std::string& natName)
{
    Forward(&Generated::Delete, header, natName);
}

void ZarnUboSwitchThriftNattingProxyClient::AddFlow(const Dto::Header& header, const Dto::NatFlow& flow,
                                                    const std::string& userId, bool persistent, std::int16_t ttl)
{
    // Same parameter shape as AddRoute on the McRoute proxy: userId, persistent flag, then a
    // 16-bit ttl. Because bool and std::int16_t convert implicitly, keep the order in step with
    // the generated AddFlow.
    Forward(&Generated::AddFlow, header, flow, userId, persistent, ttl);
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteNattingByFlow(const Dto::Header& header,
                                                                const std::vector<Dto::NatFlow>& flows,
                                                                const std::string& userId)
{
    // Takes whole NatFlow values plus one userId, while DeleteNatting addresses a Nat by name
    // alone.
    Forward(&Generated::DeleteByFlow, header, flows, userId);
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteNattingByUserId(const Dto::Header& header,
                                                                  const std::vector<std::string>& userIdList)
{
    Forward(&Generated::DeleteByUserId, header, userIdList);
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteAllFlows(const Dto::Header& header)
{
    // DeleteAllFlows and DeleteAllNatting reach different generated calls, DeleteAllFlows and
    // DeleteAll. Mixing them up still compiles, since both take only the header.
    Forward(&Generated::DeleteAllFlows, header);
}

void ZarnUboSwitchThriftNattingProxyClient::DeleteAllNatting(const Dto::Header& header)
{
    Forward(&Generated::DeleteAll, header);
}

void ZarnUboSwitchThriftNattingProxyClient::KeepNattingAlive(const Dto::Header& header,
                                                             const std::vector<std::string>& userIdList)
{
    // KeepNattingAlive reaches the generated KeepAlive with the userId list unchanged.
    Forward(&Generated::KeepAlive, header, userIdList);
}

Dto::NattingInfo ZarnUboSwitchThriftNattingProxyClient::GetNattingInfos(const Dto::Header& header)
{
    // Returns a single Dto::NattingInfo value from the generated GetInfos, not a list.
    return Forward(&Generated::GetInfos, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
