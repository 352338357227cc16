/*
 * Converts maps from interface name to protection-switching state in both directions.
 * ConvertValues applies a one-state lambda to each value, and EnumConverter does the per-value
 * mapping.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsStateConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

std::map<std::string, QorSwitchApi::PrsState_t::type>
PrsStateConverter::ToGenerated(const std::map<std::string, Dto::PrsState>& domain)
{
    // EnumConverter::ToGeneratedEnum is an overload set, and its name cannot be passed as an
    // argument without choosing an overload. The lambda fixes the parameter type so ConvertValues
    // gets one callable, and the target value type is named as the template argument.
    return ConvertValues<QorSwitchApi::PrsState_t::type>(domain, [](Dto::PrsState state)
                                                         { return EnumConverter::ToGeneratedEnum(state); });
}

std::map<std::string, Dto::PrsState>
PrsStateConverter::FromGenerated(const std::map<std::string, QorSwitchApi::PrsState_t::type>& wire)
{
    return ConvertValues<Dto::PrsState>(wire, [](QorSwitchApi::PrsState_t::type state)
                                        { return EnumConverter::FromGeneratedEnum(state); });
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
