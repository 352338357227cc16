/*
 * Forwards the three Ethernet calls to the Ethernet application service, logging under the
 * "Ethernet" service name.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Ethernet.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

Ethernet::Ethernet(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Ethernet")
{
    QOR_LOG_INFO(m_logger, "Server Ethernet::Ethernet Called");
}

void Ethernet::Configure(const QorSwitchApi::Header_t& header, const QorSwitchApi::EthConfig_t& Config,
                         const std::vector<std::string>& EthList)
{
    // Configure maps to ConfigureEth, and Config and EthList go to the service together in one
    // call.
    QOR_SERVER_CALL("Ethernet::Configure", ConfigureEth, header, Config, EthList);
}

void Ethernet::GetEthInfo(std::vector<QorSwitchApi::EthInfo_t>& result, const QorSwitchApi::Header_t& header,
                          const std::vector<std::string>& EthList)
{
    QOR_SERVER_QUERY(result, "Ethernet::GetEthInfo", GetEthInfo, header, EthList);
}

void Ethernet::GetHardwareDesc(std::vector<QorSwitchApi::HwDesc_t>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "Ethernet::GetHardwareDesc", GetHardwareDesc, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
