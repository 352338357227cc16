/*
 * Copies one hardware description entry, its port and its sub-port count, between domain and wire
 * forms.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwDescConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Both directions share this list, so each field listed here is copied each way.
#define QOR_HW_DESC_FIELDS(X) X(Port) X(NbSubPort)

QorSwitchApi::HwDesc_t HwDescConverter::ToGenerated(const Dto::HwDesc& domain)
{
    QorSwitchApi::HwDesc_t wire;
    QOR_HW_DESC_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::HwDesc HwDescConverter::FromGenerated(const QorSwitchApi::HwDesc_t& wire)
{
    Dto::HwDesc domain;
    QOR_HW_DESC_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
