/*
 * Converts the eight supply voltages by copying each field unchanged in both directions.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VoltagesConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Each name must exist with the same spelling in both Dto::Voltages and Voltages_t.
#define QOR_VOLTAGES_FIELDS(X) X(_1_8V) X(_3_3V) X(_3_3V_S) X(_3_3V_ARM) X(_5V) X(_12V) X(_1_1V_AVDD) X(_1_1V_VDD)

QorSwitchApi::Voltages_t VoltagesConverter::ToGenerated(const Dto::Voltages& domain)
{
    QorSwitchApi::Voltages_t wire;
    QOR_VOLTAGES_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::Voltages VoltagesConverter::FromGenerated(const QorSwitchApi::Voltages_t& wire)
{
    Dto::Voltages domain;
    QOR_VOLTAGES_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
