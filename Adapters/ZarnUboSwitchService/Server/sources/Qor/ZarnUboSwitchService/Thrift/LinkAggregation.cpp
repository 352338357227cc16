/*
 * Forwards the one LagIf call, Configure, to the service method ConfigureLag with the group name
 * and the Ethernet list.
 */
#include "Qor/ZarnUboSwitchService/Thrift/LinkAggregation.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

LinkAggregation::LinkAggregation(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "LinkAggregation")
{
    QOR_LOG_INFO(m_logger, "Server LinkAggregation::LinkAggregation Called");
}

void LinkAggregation::Configure(const QorSwitchApi::Header_t& header, const std::string& lagName,
                                const std::vector<std::string>& EthList)
{
    // The label keeps the Thrift name Configure.
    QOR_SERVER_CALL("LinkAggregation::Configure", ConfigureLag, header, lagName, EthList);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
