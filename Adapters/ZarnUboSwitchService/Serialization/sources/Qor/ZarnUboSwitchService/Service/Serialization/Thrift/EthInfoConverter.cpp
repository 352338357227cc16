/*
 * Converts one Ethernet port's state between domain and wire forms using two X-macro field lists,
 * so both directions touch the same fields. Plain fields are copied, and enum fields pass through
 * the enum mapping.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthInfoConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

#define QOR_ETH_INFO_PLAIN_FIELDS(X) X(EthName) X(IsMainPhys) X(NbPhys)
// A field put in this list rather than the plain one gets the enum mapping in both directions.
#define QOR_ETH_INFO_ENUM_FIELDS(X) X(Mode) X(Speed) X(State) X(FailureSts) X(FecType) X(FecTypeState)

QorSwitchApi::EthInfo_t EthInfoConverter::ToGenerated(const Dto::EthInfo& domain)
{
    QorSwitchApi::EthInfo_t wire;
    QOR_ETH_INFO_PLAIN_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    QOR_ETH_INFO_ENUM_FIELDS(QOR_ENUM_FIELD_TO_WIRE)
    return wire;
}

Dto::EthInfo EthInfoConverter::FromGenerated(const QorSwitchApi::EthInfo_t& wire)
{
    Dto::EthInfo domain;
    QOR_ETH_INFO_PLAIN_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    QOR_ETH_INFO_ENUM_FIELDS(QOR_ENUM_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
