/*
 * Forwards all seven HwMonitoring queries to the hardware monitoring service under the same method
 * names, each filling its result through QOR_SERVER_QUERY.
 */
#include "Qor/ZarnUboSwitchService/Thrift/HwMonitoring.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Logs once per handler construction, under the "HwMonitoring" service name.
HwMonitoring::HwMonitoring(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "HwMonitoring")
{
    QOR_LOG_INFO(m_logger, "Server HwMonitoring::HwMonitoring Called");
}

void HwMonitoring::CageTemperatures(std::vector<int32_t>& result, const QorSwitchApi::Header_t& header)
{
    // The result is a plain list of int32_t values, filled by the service.
    QOR_SERVER_QUERY(result, "HwMonitoring::CageTemperatures", CageTemperatures, header);
}

void HwMonitoring::FanSpeed(std::vector<int32_t>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "HwMonitoring::FanSpeed", FanSpeed, header);
}

void HwMonitoring::PSUVoltage(QorSwitchApi::Voltages_t& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "HwMonitoring::PSUVoltage", PSUVoltage, header);
}

void HwMonitoring::PicVersion(std::string& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "HwMonitoring::PicVersion", PicVersion, header);
}

void HwMonitoring::BoardInfo(QorSwitchApi::HwInfo_t& result, const QorSwitchApi::Header_t& header)
{
    // BoardInfo fills a single HwInfo_t struct, not a list.
    QOR_SERVER_QUERY(result, "HwMonitoring::BoardInfo", BoardInfo, header);
}

void HwMonitoring::SystemTemperatures(QorSwitchApi::SystemTemperatures_t& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "HwMonitoring::SystemTemperatures", SystemTemperatures, header);
}

void HwMonitoring::CageStatus(std::vector<QorSwitchApi::CageInfo_t>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "HwMonitoring::CageStatus", CageStatus, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
