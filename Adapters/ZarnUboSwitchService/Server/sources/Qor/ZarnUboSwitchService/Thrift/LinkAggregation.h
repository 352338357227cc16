/*
 * Declares the Thrift handler for LagIf, whose generated interface comes from LagIf.h, bound to
 * ILinkAggregationServerApplicationService; it declares one override.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILinkAggregationServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/LagIf.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "LagIf": link aggregation groups.
class LinkAggregation
    : public ServerHandler<QorSwitchApi::LagIfIf, Domain::Interfaces::ILinkAggregationServerApplicationService>
{
public:
    explicit LinkAggregation(std::shared_ptr<Facade> facade);

    // lagName and EthList are forwarded unchanged.
    void Configure(const QorSwitchApi::Header_t& header, const std::string& lagName,
                   const std::vector<std::string>& EthList) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
