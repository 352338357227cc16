/*
 * Declares single-record conversions for the NAT state. The result table uses only this form, so
 * there is no list base.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/NattingInfo.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/NatTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The whole NAT state.
class NattingInfoConverter
{
public:
    static QorSwitchApi::NattingInfo_t ToGenerated(const Dto::NattingInfo& domain);
    static Dto::NattingInfo FromGenerated(const QorSwitchApi::NattingInfo_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
