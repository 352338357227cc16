/*
 * Declares conversion of one interface's state. The MapOverloads base, given this class as its
 * first argument, adds map forms, and the using-declarations keep them visible beside the
 * single-record pair; there are no list forms.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The state of one interface, keyed by interface name in GetInfo.
class IfInfoConverter : public MapOverloads<IfInfoConverter, Dto::IfInfo, QorSwitchApi::IfInfo_t>
{
public:
    using MapOverloads::FromGenerated;
    using MapOverloads::ToGenerated;
    static QorSwitchApi::IfInfo_t ToGenerated(const Dto::IfInfo& domain);
    static Dto::IfInfo FromGenerated(const QorSwitchApi::IfInfo_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
