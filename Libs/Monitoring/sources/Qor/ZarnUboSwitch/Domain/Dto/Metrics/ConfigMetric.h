#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
{

// The current configuration file.
struct ConfigMetric
{
    std::string Name;
    int32_t State = -1; // -1 when the file carries no state

    auto Fields() const { return std::tie(Name, State); }
    bool operator==(const ConfigMetric& other) const { return Fields() == other.Fields(); }
    bool operator!=(const ConfigMetric& other) const { return !(*this == other); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics
