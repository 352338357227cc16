/*
 * The switch's own LLDP identity record, compared member by member through the references that
 * Fields() ties.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// The switch's own LLDP identity.
struct LLDPMetric
{
    std::string DeviceName;
    std::string Manufacturer;
    std::string IPManagementAddress;
    std::string ChassisId;
    std::string MacAddress;
    int32_t TTL = 0;
    std::string DeviceType;
    std::string SerialNumber;
    std::string DeviceVersion;

    auto Fields() const
    {
        // Every member must appear in this tie for == to notice it; the tuple holds references, so
        // it must not outlive the object.
        return std::tie(DeviceName, Manufacturer, IPManagementAddress, ChassisId, MacAddress, TTL, DeviceType,
                        SerialNumber, DeviceVersion);
    }
    bool operator==(const LLDPMetric& other) const { return Fields() == other.Fields(); }
    bool operator!=(const LLDPMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
