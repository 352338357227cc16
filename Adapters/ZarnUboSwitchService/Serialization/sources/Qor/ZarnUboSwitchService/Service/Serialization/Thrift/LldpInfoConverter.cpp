#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpInfoConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The TLV keys are plain numbers here: the LldpTlvType table is not applied to them.
QorSwitchApi::lldpInfo_t LldpInfoConverter::ToGenerated(const Dto::LldpInfo& domain)
{
    QorSwitchApi::lldpInfo_t wire;
    QOR_COPY_TO_WIRE(IfName);
    QOR_LIST_TO_WIRE(Tlv, domain.Tlv);
    return wire;
}

Dto::LldpInfo LldpInfoConverter::FromGenerated(const QorSwitchApi::lldpInfo_t& wire)
{
    Dto::LldpInfo domain;
    QOR_COPY_FROM_WIRE(IfName);
    QOR_COPY_FROM_WIRE(Tlv);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
