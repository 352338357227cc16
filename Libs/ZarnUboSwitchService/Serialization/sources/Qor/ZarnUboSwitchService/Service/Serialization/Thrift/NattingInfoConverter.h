/*
 * Declares static, stateless conversions of the NAT state between the domain NattingInfo and the
 * generated NattingInfo_t, with one function for each direction.
 */
#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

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
