/*
 * Converts one NAT flow. Direction and status are enumerations mapped by EnumConverter, while the
 * incoming and outgoing sides are handed to InFlowConverter and OutFlowConverter.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatFlowConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/InFlowConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/OutFlowConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::NatFlow_t NatFlowConverter::ToGenerated(const Dto::NatFlow& domain)
{
    QorSwitchApi::NatFlow_t wire;
    QOR_ENUM_TO_WIRE(FlowDirection);
    QOR_TO_WIRE(InFlow, InFlowConverter::ToGenerated(domain.InFlow));
    QOR_TO_WIRE(OutFlow, OutFlowConverter::ToGenerated(domain.OutFlow));
    // QOR_OPTIONAL_TO_WIRE receives the mapping function, not an already converted value, because
    // the domain Status may hold nothing.
    QOR_OPTIONAL_TO_WIRE(Status, EnumConverter::ToGeneratedEnum);
    return wire;
}

Dto::NatFlow NatFlowConverter::FromGenerated(const QorSwitchApi::NatFlow_t& wire)
{
    Dto::NatFlow domain;
    QOR_ENUM_FROM_WIRE(FlowDirection);
    QOR_FROM_WIRE(InFlow, InFlowConverter::FromGenerated);
    QOR_FROM_WIRE(OutFlow, OutFlowConverter::FromGenerated);
    // The optional Status is read back with the same enum macro as the required FlowDirection.
    QOR_ENUM_FROM_WIRE(Status);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
