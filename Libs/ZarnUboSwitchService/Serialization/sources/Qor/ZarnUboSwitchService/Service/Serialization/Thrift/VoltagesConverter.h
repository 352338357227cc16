/*
 * Declares static conversions in both directions between the domain and the generated voltage
 * records. Both are called without an instance, and neither holds state in this class.
 */
#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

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
