/*
 * LLDP neighbour record whose equality compares the ten fields tied by Fields(), in that order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// One LLDP neighbour entry.
struct LLDPInfoMetric
{
    std::string LocalInterfaceName;
    std::string DeviceType;
    std::string DeviceVersion;
    std::string DeviceName;
    std::string ChassisId;
    std::string IPManagementAddress; // dotted IPv4 text, empty when none
    std::string MacAddress;
    std::string InterfaceName;
    int32_t TTL = 0;
    std::string SerialNumber;

    auto Fields() const
    {
        // Equality sees only the members tied here, so a member added to the struct but not to
        // this list is ignored by ==, and a change to it would not count as a change.
        return std::tie(LocalInterfaceName, DeviceType, DeviceVersion, DeviceName, ChassisId, IPManagementAddress,
                        MacAddress, InterfaceName, TTL, SerialNumber);
    }
    bool operator==(const LLDPInfoMetric& other) const { return Fields() == other.Fields(); }
    bool operator!=(const LLDPInfoMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
