/*
 * Converts the local LLDP settings between domain and wire forms from one five-field list.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpConfigConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// A field added here is added to both directions.
#define QOR_LLDP_CONFIG_FIELDS(X) X(SystemName) X(SystemDescr) X(ManagementIP) X(ChassisId) X(TTL)

QorSwitchApi::lldpConfig_t LldpConfigConverter::ToGenerated(const Dto::LldpConfig& domain)
{
    QorSwitchApi::lldpConfig_t wire;
    // Each field goes out only when it is set in the domain record, and comes back below by plain
    // copy.
    QOR_LLDP_CONFIG_FIELDS(QOR_OPTIONAL_FIELD_TO_WIRE)
    return wire;
}

Dto::LldpConfig LldpConfigConverter::FromGenerated(const QorSwitchApi::lldpConfig_t& wire)
{
    Dto::LldpConfig domain;
    QOR_LLDP_CONFIG_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
