/*
 * Forwards the three LLDP calls to the LLDP application service, mapping SetConfig, GetConfig and
 * GetInfo to SetLldpConfig, GetLldpConfig and GetLldpInfo, with the log labels keeping the Thrift
 * names.
 */
#include "Qor/ZarnUboSwitchService/Thrift/LLDP.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

LLDP::LLDP(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "LLDP")
{
    QOR_LOG_INFO(m_logger, "Server LLDP::LLDP Called");
}

void LLDP::SetConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::lldpConfig_t& config)
{
    // The whole lldpConfig_t is passed in one call.
    QOR_SERVER_CALL("LLDP::SetConfig", SetLldpConfig, header, config);
}

void LLDP::GetConfig(QorSwitchApi::lldpConfig_t& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "LLDP::GetConfig", GetLldpConfig, header);
}

void LLDP::GetInfo(std::vector<QorSwitchApi::lldpInfo_t>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "LLDP::GetInfo", GetLldpInfo, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
