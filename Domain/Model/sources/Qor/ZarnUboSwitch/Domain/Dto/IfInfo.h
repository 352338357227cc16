/*
 * Plain value type gathering one interface's type, status, VLANs, member interfaces and optional
 * IP configuration.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfType.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The state of one interface.
class IfInfo
{
public:
    // Type and Status start at Unknown (-1), so a default object never claims a real type or
    // state.
    Dto::IfType Type = Dto::IfType::Unknown;
    Dto::IfStatus Status = Dto::IfStatus::Unknown;
    std::int16_t Vid = 0;
    std::string Description;
    std::string MacAddr;
    std::vector<std::int16_t> Vlan;
    std::vector<std::string> IfList;
    // IpConfig is Optional; an interface without IP settings leaves it unset.
    BaseTypes::Optional<Dto::IfIpConfig> IpConfig;

    auto Tie() const { return std::tie(Type, Status, Vid, Description, MacAddr, Vlan, IfList, IpConfig); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
