/*
 * Forwards the Interfaces calls to the interfaces application service. The queries that return
 * maps keyed by string (GetInfo, GetCnt, GetStats and GetMacAddr) take an IfList, while GetIfList
 * and GetMainMacAddr take only the header. Several Thrift names differ from the service methods:
 * GetInfo becomes GetIfInfo, GetCnt becomes GetEthCnt, GetStats becomes GetEthStats,
 * SetDescription becomes SetIfDescription, SetStatus becomes SetIfStatus, Delete becomes DeleteIfs
 * and DeleteAll becomes DeleteAllIfs. The log labels keep the Thrift names.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Interfaces.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

Interfaces::Interfaces(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Interfaces")
{
    QOR_LOG_INFO(m_logger, "Server Interfaces::Interfaces Called");
}

void Interfaces::GetIfList(std::vector<std::string>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "Interfaces::GetIfList", GetIfList, header);
}

void Interfaces::GetInfo(std::map<std::string, QorSwitchApi::IfInfo_t>& result, const QorSwitchApi::Header_t& header,
                         const std::vector<std::string>& IfList)
{
    QOR_SERVER_QUERY(result, "Interfaces::GetInfo", GetIfInfo, header, IfList);
}

// Each key maps to a vector of EthCnt_t rather than a single record.
void Interfaces::GetCnt(std::map<std::string, std::vector<QorSwitchApi::EthCnt_t>>& result,
                        const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList)
{
    QOR_SERVER_QUERY(result, "Interfaces::GetCnt", GetEthCnt, header, IfList);
}

void Interfaces::GetStats(std::map<std::string, std::vector<QorSwitchApi::EthStat_t>>& result,
                          const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList)
{
    QOR_SERVER_QUERY(result, "Interfaces::GetStats", GetEthStats, header, IfList);
}

void Interfaces::GetMainMacAddr(std::string& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "Interfaces::GetMainMacAddr", GetMainMacAddr, header);
}

void Interfaces::GetMacAddr(std::map<std::string, std::string>& result, const QorSwitchApi::Header_t& header,
                            const std::vector<std::string>& IfList)
{
    QOR_SERVER_QUERY(result, "Interfaces::GetMacAddr", GetMacAddr, header, IfList);
}

void Interfaces::SetDescription(const QorSwitchApi::Header_t& header, const std::string& IfName,
                                const std::string& Description)
{
    // Takes one IfName, unlike the IfList calls that follow.
    QOR_SERVER_CALL("Interfaces::SetDescription", SetIfDescription, header, IfName, Description);
}

void Interfaces::SetStatus(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                           const QorSwitchApi::IfStatus_t::type status)
{
    QOR_SERVER_CALL("Interfaces::SetStatus", SetIfStatus, header, IfList, status);
}

void Interfaces::SetVID(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList, const int16_t vid)
{
    // vid is forwarded as the int16_t it arrives as, the same for AddToVlan and RemoveFromVlan.
    QOR_SERVER_CALL("Interfaces::SetVID", SetVID, header, IfList, vid);
}

void Interfaces::SetIpConfig(const QorSwitchApi::Header_t& header, const std::string& IfName,
                             const QorSwitchApi::IfIpConfig_t& IfIp)
{
    QOR_SERVER_CALL("Interfaces::SetIpConfig", SetIpConfig, header, IfName, IfIp);
}

void Interfaces::AddToVlan(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                           const int16_t vid)
{
    QOR_SERVER_CALL("Interfaces::AddToVlan", AddToVlan, header, IfList, vid);
}

void Interfaces::RemoveFromVlan(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                                const int16_t vid)
{
    QOR_SERVER_CALL("Interfaces::RemoveFromVlan", RemoveFromVlan, header, IfList, vid);
}

void Interfaces::Delete(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList)
{
    QOR_SERVER_CALL("Interfaces::Delete", DeleteIfs, header, IfList);
}

void Interfaces::DeleteAll(const QorSwitchApi::Header_t& header)
{
    // Takes only the header; what DeleteAllIfs removes is up to the service.
    QOR_SERVER_CALL("Interfaces::DeleteAll", DeleteAllIfs, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
