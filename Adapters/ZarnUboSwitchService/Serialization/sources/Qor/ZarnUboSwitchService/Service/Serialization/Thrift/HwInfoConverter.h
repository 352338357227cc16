/*
 * Declares conversion of the board information record between domain and wire forms. It takes no
 * base, so unlike the per-port converters it offers no list or map forms.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/HwInfo.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/HardwareTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The board information, copied unchanged.
class HwInfoConverter
{
public:
    static QorSwitchApi::HwInfo_t ToGenerated(const Dto::HwInfo& domain);
    static Dto::HwInfo FromGenerated(const QorSwitchApi::HwInfo_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
