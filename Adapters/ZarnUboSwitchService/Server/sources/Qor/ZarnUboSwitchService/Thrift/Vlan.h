/*
 * Declares the Vlan handler over the generated VlanIf interface and the VLAN application-service
 * facade.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVlanServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/Vlan.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Vlan": VLANs and their properties.
class Vlan : public ServerHandler<QorSwitchApi::VlanIf, Domain::Interfaces::IVlanServerApplicationService>
{
public:
    explicit Vlan(std::shared_ptr<Facade> facade);

    // Add and SetProperties take the same parameters and differ only in the facade operation they
    // reach, AddVlan or SetVlanProperties.
    void Add(const QorSwitchApi::Header_t& header, const int16_t VlanId, const QorSwitchApi::VlanProp_t& prop) override;
    void SetProperties(const QorSwitchApi::Header_t& header, const int16_t VlanId,
                       const QorSwitchApi::VlanProp_t& prop) override;
    void Delete(const QorSwitchApi::Header_t& header, const std::vector<int16_t>& VlanIdList) override;
    void DeleteAll(const QorSwitchApi::Header_t& header) override;
    // result receives one VlanDesc_t per VLAN that the facade reports.
    void GetDesc(std::vector<QorSwitchApi::VlanDesc_t>& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
