#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/SwitchApi_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The per-call header; the token travels only when the domain header holds one.
class HeaderConverter
{
public:
    static QorSwitchApi::Header_t ToGenerated(const Dto::Header& domain);
    static Dto::Header FromGenerated(const QorSwitchApi::Header_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
