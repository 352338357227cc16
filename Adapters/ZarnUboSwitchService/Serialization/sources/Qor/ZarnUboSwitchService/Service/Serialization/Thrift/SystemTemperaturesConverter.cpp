/*
 * Converts the eleven temperature readings by copying each field unchanged in both directions
 * through one shared field list.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SystemTemperaturesConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Entries have no separators, and the use sites add no semicolon. So each field macro's expansion
// must end its own statement.
#define QOR_SYSTEM_TEMPERATURES_FIELDS(X)                                                                              \
    X(S1) X(S2) X(S3) X(S4) X(S5) X(Avg) X(Hottest) X(CPU) X(LM75_AIR) X(LM75_SFP) X(LM75_QSFP)

QorSwitchApi::SystemTemperatures_t SystemTemperaturesConverter::ToGenerated(const Dto::SystemTemperatures& domain)
{
    QorSwitchApi::SystemTemperatures_t wire;
    QOR_SYSTEM_TEMPERATURES_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::SystemTemperatures SystemTemperaturesConverter::FromGenerated(const QorSwitchApi::SystemTemperatures_t& wire)
{
    Dto::SystemTemperatures domain;
    QOR_SYSTEM_TEMPERATURES_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
