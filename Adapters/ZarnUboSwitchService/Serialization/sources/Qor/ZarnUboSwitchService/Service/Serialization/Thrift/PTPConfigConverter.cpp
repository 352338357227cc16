#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PTPConfigConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{
namespace
{

using Names = std::vector<std::string>;

// An Optional holding an empty list is not sent: the optional field stays unwritten.
bool HoldsNames(const BaseTypes::Optional<Names>& names)
{
    return names.IsSet() && !names.ThisRef().empty();
}

} // namespace

QorSwitchApi::PTPConfig_t PTPConfigConverter::ToGenerated(const Dto::PTPConfig& domain)
{
    QorSwitchApi::PTPConfig_t wire;
    QOR_COPY_TO_WIRE(Domain);
    QOR_ENUM_TO_WIRE(PacketType);
    QOR_ENUM_TO_WIRE(ClockMode);
    QOR_LIST_TO_WIRE(IfList, domain.IfList);
    if (HoldsNames(domain.SlaveIfList))
    {
        QOR_TO_WIRE(SlaveIfList, domain.SlaveIfList.ThisRef());
    }
    QOR_OPTIONAL_TO_WIRE(Profile, EnumConverter::ToGeneratedEnum);
    return wire;
}

Dto::PTPConfig PTPConfigConverter::FromGenerated(const QorSwitchApi::PTPConfig_t& wire)
{
    Dto::PTPConfig domain;
    // A configuration whose packet type or clock mode did not arrive has the
    // unknown value, not the wire's 0 (Disabled, Transparent).
    domain.Domain = 0;
    domain.PacketType = Dto::PTPPacketType::Unknown;
    domain.ClockMode = Dto::PTPClockMode::Unknown;
    QOR_COPY_FROM_WIRE(Domain);
    QOR_ENUM_FROM_WIRE(PacketType);
    QOR_ENUM_FROM_WIRE(ClockMode);
    QOR_COPY_FROM_WIRE(IfList);
    QOR_COPY_FROM_WIRE(SlaveIfList);
    QOR_ENUM_FROM_WIRE(Profile);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
