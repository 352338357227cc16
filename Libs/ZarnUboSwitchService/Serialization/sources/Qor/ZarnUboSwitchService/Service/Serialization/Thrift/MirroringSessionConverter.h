/*
 * Converts one mirroring session between the domain and generated types through static calls. The
 * using declarations keep the ListOverloads base's ToGenerated and FromGenerated overloads
 * visible, because the two declared here would otherwise hide them.
 */
#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One port-mirroring session.
class MirroringSessionConverter : public ListOverloads<MirroringSessionConverter, Dto::MirroringSession, QorSwitchApi::MirroringSession_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorSwitchApi::MirroringSession_t ToGenerated(const Dto::MirroringSession& domain);
    static Dto::MirroringSession FromGenerated(const QorSwitchApi::MirroringSession_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
