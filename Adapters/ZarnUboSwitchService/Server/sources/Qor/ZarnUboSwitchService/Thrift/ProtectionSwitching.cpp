/*
 * Each protection-switching operation logs an Info record and forwards to a facade operation with
 * Prs in its name: ConfigurePrs, SetPrsParam, GetPrsParam, GetPrsStatus, ForcePrsPath and
 * ResetPrs. Configure names one instance and its two interfaces. The other operations act on a
 * list of instance names given by prsList.
 */
#include "Qor/ZarnUboSwitchService/Thrift/ProtectionSwitching.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

ProtectionSwitching::ProtectionSwitching(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "ProtectionSwitching")
{
    QOR_LOG_INFO(m_logger, "Server ProtectionSwitching::ProtectionSwitching Called");
}

void ProtectionSwitching::Configure(const QorSwitchApi::Header_t& header, const std::string& prsName,
                                    const std::string& primaryIf, const std::string& secondaryIf)
{
    QOR_SERVER_CALL("ProtectionSwitching::Configure", ConfigurePrs, header, prsName, primaryIf, secondaryIf);
}

void ProtectionSwitching::SetParam(const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList,
                                   const QorSwitchApi::PrsParam_t& param)
{
    QOR_SERVER_CALL("ProtectionSwitching::SetParam", SetPrsParam, header, prsList, param);
}

void ProtectionSwitching::GetParam(std::map<std::string, QorSwitchApi::PrsParam_t>& result,
                                   const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList)
{
    // The facade's answer is converted to a map from instance name to PrsParam_t and then assigned
    // to result. A failure leaves the map as the caller passed it.
    QOR_SERVER_QUERY(result, "ProtectionSwitching::GetParam", GetPrsParam, header, prsList);
}

void ProtectionSwitching::GetStatus(std::map<std::string, QorSwitchApi::PrsState_t::type>& result,
                                    const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList)
{
    // This follows the same pattern, but the map values are PrsState_t enum values.
    QOR_SERVER_QUERY(result, "ProtectionSwitching::GetStatus", GetPrsStatus, header, prsList);
}

void ProtectionSwitching::ForcePath(const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList,
                                    const QorSwitchApi::PrsPath_t::type path)
{
    QOR_SERVER_CALL("ProtectionSwitching::ForcePath", ForcePrsPath, header, prsList, path);
}

void ProtectionSwitching::Reset(const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList)
{
    // Reset takes only the list and goes to ResetPrs.
    QOR_SERVER_CALL("ProtectionSwitching::Reset", ResetPrs, header, prsList);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
