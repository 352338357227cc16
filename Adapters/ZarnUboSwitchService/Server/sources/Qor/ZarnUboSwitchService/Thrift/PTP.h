/*
 * Declares the PTP handler over the generated PTPIf interface and the PTP application-service
 * facade.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IPTPServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/PTP.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "PTP": the precision time protocol configuration per PTP domain.
class PTP : public ServerHandler<QorSwitchApi::PTPIf, Domain::Interfaces::IPTPServerApplicationService>
{
public:
    explicit PTP(std::shared_ptr<Facade> facade);

    // config is the whole configuration, whereas the other operations name their domain by its
    // int8_t number.
    void SetConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::PTPConfig_t& config) override;
    void AddInterfaces(const QorSwitchApi::Header_t& header, const int8_t Domain,
                       const std::vector<std::string>& IfList) override;
    void RemoveInterfaces(const QorSwitchApi::Header_t& header, const int8_t Domain,
                          const std::vector<std::string>& IfList) override;
    // Domain selects the configuration to delete, as it does in AddInterfaces and
    // RemoveInterfaces.
    void DelConfig(const QorSwitchApi::Header_t& header, const int8_t Domain) override;
    // Returns every configuration in one list.
    void GetConfig(std::vector<QorSwitchApi::PTPConfig_t>& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
