/*
 * Each Vlan operation logs an Info record and forwards to the VLAN facade. Add and SetProperties
 * both send a VLAN ID with a VlanProp_t, Delete sends a list of IDs, and GetDesc writes the
 * converted descriptions into result.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Vlan.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

Vlan::Vlan(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Vlan")
{
    QOR_LOG_INFO(m_logger, "Server Vlan::Vlan Called");
}

void Vlan::Add(const QorSwitchApi::Header_t& header, const int16_t VlanId, const QorSwitchApi::VlanProp_t& prop)
{
    QOR_SERVER_CALL("Vlan::Add", AddVlan, header, VlanId, prop);
}

void Vlan::SetProperties(const QorSwitchApi::Header_t& header, const int16_t VlanId,
                         const QorSwitchApi::VlanProp_t& prop)
{
    QOR_SERVER_CALL("Vlan::SetProperties", SetVlanProperties, header, VlanId, prop);
}

void Vlan::Delete(const QorSwitchApi::Header_t& header, const std::vector<int16_t>& VlanIdList)
{
    // One call hands the whole list to DeleteVlans; an empty list is passed on as it is.
    QOR_SERVER_CALL("Vlan::Delete", DeleteVlans, header, VlanIdList);
}

void Vlan::DeleteAll(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("Vlan::DeleteAll", DeleteAllVlans, header);
}

void Vlan::GetDesc(std::vector<QorSwitchApi::VlanDesc_t>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "Vlan::GetDesc", GetVlanDesc, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
