/*
 * Declares single-record conversions only, used in the result table for Voltages_t.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Voltages.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/HardwareTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The eight supply voltages, copied unchanged.
class VoltagesConverter
{
public:
    static QorSwitchApi::Voltages_t ToGenerated(const Dto::Voltages& domain);
    static Dto::Voltages FromGenerated(const QorSwitchApi::Voltages_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
