/*
 * Converts one cage record between the domain Dto::CageInfo and the Thrift CageInfo_t. The plain
 * fields are copied through a shared field list, and the enum Type is handled separately in each
 * direction.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/CageInfoConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// X-macro listing the plain fields copied in both directions. A new plain field added here once is
// picked up by both ToGenerated and FromGenerated.
#define QOR_CAGE_INFO_FIELDS(X) X(Number) X(Present) X(Vendor) X(PN) X(SN)

QorSwitchApi::CageInfo_t CageInfoConverter::ToGenerated(const Dto::CageInfo& domain)
{
    QorSwitchApi::CageInfo_t wire;
    QOR_CAGE_INFO_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    QOR_ENUM_TO_WIRE(Type);
    return wire;
}

Dto::CageInfo CageInfoConverter::FromGenerated(const QorSwitchApi::CageInfo_t& wire)
{
    Dto::CageInfo domain;
    // A cage whose type did not arrive is an SFP cage, not the wire's 0.
    domain.Type = Dto::CageType::SFP;
    QOR_CAGE_INFO_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    QOR_ENUM_FROM_WIRE(Type);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
