/*
 * Declares the Thrift handler for LLDP on ServerHandler and ILLDPServerApplicationService; the
 * configuration is set and read as one lldpConfig_t.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILLDPServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/LLDP.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "LLDP": the LLDP configuration and the neighbour information.
class LLDP : public ServerHandler<QorSwitchApi::LLDPIf, Domain::Interfaces::ILLDPServerApplicationService>
{
public:
    explicit LLDP(std::shared_ptr<Facade> facade);

    void SetConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::lldpConfig_t& config) override;
    // Returns through result the same struct type that SetConfig takes.
    void GetConfig(QorSwitchApi::lldpConfig_t& result, const QorSwitchApi::Header_t& header) override;
    void GetInfo(std::vector<QorSwitchApi::lldpInfo_t>& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
