/*
 * Implements the Interfaces backend proxy, where each operation is a guarded Forward to a
 * generated InterfacesClient method that converts domain arguments to wire form and replies back.
 * Several domain names map onto shorter generated ones: GetIfInfo to GetInfo, GetEthCnt to GetCnt,
 * GetEthStats to GetStats, SetIfDescription to SetDescription, SetIfStatus to SetStatus, DeleteIfs
 * to Delete and DeleteAllIfs to DeleteAll.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftInterfacesProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::InterfacesClient;

ZarnUboSwitchThriftInterfacesProxyClient::ZarnUboSwitchThriftInterfacesProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftInterfacesProxyClient")
{
}

std::vector<std::string> ZarnUboSwitchThriftInterfacesProxyClient::GetIfList(const Dto::Header& header)
{
    return Forward(&Generated::GetIfList, header);
}

std::map<std::string, Dto::IfInfo>
ZarnUboSwitchThriftInterfacesProxyClient::GetIfInfo(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    // The map reply is keyed by interface name. Its values differ between the two sides, so it
    // converts through the FromWire overload for the wire map type rather than through the
    // pass-through.
    return Forward(&Generated::GetInfo, header, ifList);
}

std::map<std::string, std::vector<Dto::EthCnt>>
ZarnUboSwitchThriftInterfacesProxyClient::GetEthCnt(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Forward(&Generated::GetCnt, header, ifList);
}

std::map<std::string, std::vector<Dto::EthStat>>
ZarnUboSwitchThriftInterfacesProxyClient::GetEthStats(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Forward(&Generated::GetStats, header, ifList);
}

std::string ZarnUboSwitchThriftInterfacesProxyClient::GetMainMacAddr(const Dto::Header& header)
{
    // A single string reply needs no conversion and goes back as Thrift filled it.
    return Forward(&Generated::GetMainMacAddr, header);
}

std::map<std::string, std::string>
ZarnUboSwitchThriftInterfacesProxyClient::GetMacAddr(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    // A map of strings to strings is the same on both sides, so FromWire returns it unchanged.
    return Forward(&Generated::GetMacAddr, header, ifList);
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetIfDescription(const Dto::Header& header, const std::string& ifName,
                                                                const std::string& description)
{
    Forward(&Generated::SetDescription, header, ifName, description);
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetIfStatus(const Dto::Header& header,
                                                           const std::vector<std::string>& ifList,
                                                           const Dto::IfStatus& status)
{
    // status is converted through the tag of the generated parameter, while ifList passes through
    // unchanged.
    Forward(&Generated::SetStatus, header, ifList, status);
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetVID(const Dto::Header& header, const std::vector<std::string>& ifList,
                                                      std::int16_t vid)
{
    // The pass-through ToWire hands the integer vid to the generated parameter as it is; AddToVlan
    // and RemoveFromVlan below do the same.
    Forward(&Generated::SetVID, header, ifList, vid);
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetIpConfig(const Dto::Header& header, const std::string& ifName,
                                                           const Dto::IfIpConfig& ipConfig)
{
    Forward(&Generated::SetIpConfig, header, ifName, ipConfig);
}

void ZarnUboSwitchThriftInterfacesProxyClient::AddToVlan(const Dto::Header& header,
                                                         const std::vector<std::string>& ifList, std::int16_t vid)
{
    Forward(&Generated::AddToVlan, header, ifList, vid);
}

void ZarnUboSwitchThriftInterfacesProxyClient::RemoveFromVlan(const Dto::Header& header,
                                                              const std::vector<std::string>& ifList, std::int16_t vid)
{
    Forward(&Generated::RemoveFromVlan, header, ifList, vid);
}

void ZarnUboSwitchThriftInterfacesProxyClient::DeleteIfs(const Dto::Header& header,
                                                         const std::vector<std::string>& ifList)
{
    // Only the named interfaces are sent here; DeleteAllIfs below sends no list.
    Forward(&Generated::Delete, header, ifList);
}

void ZarnUboSwitchThriftInterfacesProxyClient::DeleteAllIfs(const Dto::Header& header)
{
    Forward(&Generated::DeleteAll, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
