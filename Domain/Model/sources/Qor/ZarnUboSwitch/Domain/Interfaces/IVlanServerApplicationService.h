/*
 * Abstract VLAN operations for a server handler, each VLAN addressed by a std::int16_t vid: add
 * with properties, change properties, delete a list or all, and read descriptions.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the Vlan server handler calls; every operation returns its result or throws DomainException.
class IVlanServerApplicationService
{
public:
    virtual ~IVlanServerApplicationService() = default;

    // AddVlan and SetVlanProperties share one signature, so the types do not stop one being called
    // where the other was meant.
    virtual void AddVlan(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) = 0;
    virtual void SetVlanProperties(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) = 0;
    virtual void DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids) = 0;
    virtual void DeleteAllVlans(const Dto::Header& header) = 0;
    virtual std::vector<Dto::VlanDesc> GetVlanDesc(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
