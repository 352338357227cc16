#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// The four fields that every interface record begins with.
struct InterfaceMetric
{
    std::string InterfaceName;
    int32_t InterfaceStatus = -1;
    int16_t InterfaceVlanId = 0;
    std::string InterfaceVlanIds; // VLAN numbers separated by one blank

    auto InterfaceFields() const { return std::tie(InterfaceName, InterfaceStatus, InterfaceVlanId, InterfaceVlanIds); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
