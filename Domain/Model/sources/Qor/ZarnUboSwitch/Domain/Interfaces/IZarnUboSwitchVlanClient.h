/*
 * Abstract client of the VLAN backend, with the same operations and signatures as
 * IVlanServerApplicationService, but opened and closed through IZarnUboSwitchClient.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <cstdint>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the Vlan service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchVlanClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchVlanClient() override = default;

    virtual void AddVlan(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) = 0;
    virtual void SetVlanProperties(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) = 0;
    // DeleteVlans takes explicit vids as std::int16_t, while DeleteAllVlans takes none.
    virtual void DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids) = 0;
    virtual void DeleteAllVlans(const Dto::Header& header) = 0;
    virtual std::vector<Dto::VlanDesc> GetVlanDesc(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
