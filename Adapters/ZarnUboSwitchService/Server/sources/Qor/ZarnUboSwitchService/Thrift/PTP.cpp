/*
 * Each PTP operation logs an Info record and forwards to the PTP facade. SetConfig, DelConfig and
 * GetConfig map to SetPTPConfig, DelPTPConfig and GetPTPConfig. Interface lists are added to or
 * removed from a domain given as an int8_t.
 */
#include "Qor/ZarnUboSwitchService/Thrift/PTP.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

PTP::PTP(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "PTP")
{
    QOR_LOG_INFO(m_logger, "Server PTP::PTP Called");
}

void PTP::SetConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::PTPConfig_t& config)
{
    QOR_SERVER_CALL("PTP::SetConfig", SetPTPConfig, header, config);
}

void PTP::AddInterfaces(const QorSwitchApi::Header_t& header, const int8_t Domain,
                        const std::vector<std::string>& IfList)
{
    QOR_SERVER_CALL("PTP::AddInterfaces", AddInterfaces, header, Domain, IfList);
}

void PTP::RemoveInterfaces(const QorSwitchApi::Header_t& header, const int8_t Domain,
                           const std::vector<std::string>& IfList)
{
    QOR_SERVER_CALL("PTP::RemoveInterfaces", RemoveInterfaces, header, Domain, IfList);
}

void PTP::DelConfig(const QorSwitchApi::Header_t& header, const int8_t Domain)
{
    QOR_SERVER_CALL("PTP::DelConfig", DelPTPConfig, header, Domain);
}

void PTP::GetConfig(std::vector<QorSwitchApi::PTPConfig_t>& result, const QorSwitchApi::Header_t& header)
{
    // GetPTPConfig's answer is converted as a list, one PTPConfig_t per entry, and replaces result
    // only on success.
    QOR_SERVER_QUERY(result, "PTP::GetConfig", GetPTPConfig, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
