/*
 * Converts one port-mirroring session in both directions. Name, source and destination are copied
 * through one shared field list, and the mode is mapped by EnumConverter.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/MirroringSessionConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Listing the copied fields once keeps ToGenerated and FromGenerated in step: a field added here
// is copied both ways.
#define QOR_MIRRORING_SESSION_FIELDS(X) X(name) X(source) X(destination)

QorSwitchApi::MirroringSession_t MirroringSessionConverter::ToGenerated(const Dto::MirroringSession& domain)
{
    QorSwitchApi::MirroringSession_t wire;
    QOR_MIRRORING_SESSION_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    QOR_ENUM_TO_WIRE(mode);
    return wire;
}

Dto::MirroringSession MirroringSessionConverter::FromGenerated(const QorSwitchApi::MirroringSession_t& wire)
{
    Dto::MirroringSession domain;
    QOR_MIRRORING_SESSION_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    QOR_ENUM_FROM_WIRE(mode);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
