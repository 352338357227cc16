/*
 * Converts the whole NAT state by handing its Nats and Flows collections to NatConverter and
 * NatFlowConverter. Their ListOverloads bases supply the collection forms.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NattingInfoConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatFlowConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::NattingInfo_t NattingInfoConverter::ToGenerated(const Dto::NattingInfo& domain)
{
    QorSwitchApi::NattingInfo_t wire;
    // Going out, the collection overload is called with the domain field. Coming back,
    // FromGenerated is passed by name and applied inside QOR_FROM_WIRE.
    QOR_LIST_TO_WIRE(Nats, NatConverter::ToGenerated(domain.Nats));
    QOR_LIST_TO_WIRE(Flows, NatFlowConverter::ToGenerated(domain.Flows));
    return wire;
}

Dto::NattingInfo NattingInfoConverter::FromGenerated(const QorSwitchApi::NattingInfo_t& wire)
{
    Dto::NattingInfo domain;
    QOR_FROM_WIRE(Nats, NatConverter::FromGenerated);
    QOR_FROM_WIRE(Flows, NatFlowConverter::FromGenerated);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
