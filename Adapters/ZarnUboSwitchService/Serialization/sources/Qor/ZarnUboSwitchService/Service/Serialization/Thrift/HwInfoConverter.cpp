/*
 * Copies the board information field by field between domain and wire forms, with no field changed
 * or mapped.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwInfoConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Both directions share these six fields, so a field left out here is dropped both ways.
#define QOR_HW_INFO_FIELDS(X) X(BoardSN) X(BoardType) X(UniqueWWN) X(ApplicationType) X(Flags) X(Description)

QorSwitchApi::HwInfo_t HwInfoConverter::ToGenerated(const Dto::HwInfo& domain)
{
    QorSwitchApi::HwInfo_t wire;
    QOR_HW_INFO_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::HwInfo HwInfoConverter::FromGenerated(const QorSwitchApi::HwInfo_t& wire)
{
    Dto::HwInfo domain;
    QOR_HW_INFO_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
