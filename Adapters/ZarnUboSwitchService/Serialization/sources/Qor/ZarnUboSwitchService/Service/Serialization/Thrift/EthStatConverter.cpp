/*
 * Copies a port's name and its transmit and receive speeds between domain and wire forms, field by
 * field, in both directions.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthStatConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One list drives both directions, so a field added here is copied each way.
#define QOR_ETH_STAT_FIELDS(X) X(EthName) X(TxSpeed) X(RxSpeed)

QorSwitchApi::EthStat_t EthStatConverter::ToGenerated(const Dto::EthStat& domain)
{
    QorSwitchApi::EthStat_t wire;
    QOR_ETH_STAT_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::EthStat EthStatConverter::FromGenerated(const QorSwitchApi::EthStat_t& wire)
{
    Dto::EthStat domain;
    QOR_ETH_STAT_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
