/*
 * Converts the Ethernet configuration between domain and wire forms. Mode, Speed and FecType are
 * all enums, so each one crosses through the enum mapping in both directions rather than by plain
 * copy.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthConfigConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::EthConfig_t EthConfigConverter::ToGenerated(const Dto::EthConfig& domain)
{
    QorSwitchApi::EthConfig_t wire;
    QOR_ENUM_TO_WIRE(Mode);
    QOR_ENUM_TO_WIRE(Speed);
    QOR_ENUM_TO_WIRE(FecType);
    return wire;
}

// Reads the same three fields, in the same order, as ToGenerated writes them.
Dto::EthConfig EthConfigConverter::FromGenerated(const QorSwitchApi::EthConfig_t& wire)
{
    Dto::EthConfig domain;
    QOR_ENUM_FROM_WIRE(Mode);
    QOR_ENUM_FROM_WIRE(Speed);
    QOR_ENUM_FROM_WIRE(FecType);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
