/*
 * Declares the Thrift handler for the Ethernet service on ServerHandler and
 * IEthernetServerApplicationService; query results come back through leading reference parameters.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IEthernetServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/Ethernet.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Ethernet": port configuration, port state and the hardware description.
class Ethernet : public ServerHandler<QorSwitchApi::EthernetIf, Domain::Interfaces::IEthernetServerApplicationService>
{
public:
    explicit Ethernet(std::shared_ptr<Facade> facade);

    void Configure(const QorSwitchApi::Header_t& header, const QorSwitchApi::EthConfig_t& Config,
                   const std::vector<std::string>& EthList) override;
    void GetEthInfo(std::vector<QorSwitchApi::EthInfo_t>& result, const QorSwitchApi::Header_t& header,
                    const std::vector<std::string>& EthList) override;
    // Takes no port list, unlike the other two methods.
    void GetHardwareDesc(std::vector<QorSwitchApi::HwDesc_t>& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
