/*
 * Declares single-record conversions only, used once in the result table for SystemTemperatures_t.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/SystemTemperatures.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/HardwareTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The eleven temperature readings, copied unchanged.
class SystemTemperaturesConverter
{
public:
    static QorSwitchApi::SystemTemperatures_t ToGenerated(const Dto::SystemTemperatures& domain);
    static Dto::SystemTemperatures FromGenerated(const QorSwitchApi::SystemTemperatures_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
