/*
 * Declares the CageInfo converter. ListOverloads, given the converter and both types, supplies
 * further ToGenerated and FromGenerated overloads. The using-declarations keep those visible,
 * because the single-item statics declared here would otherwise hide them.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/HardwareTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One transceiver cage of the cage status.
class CageInfoConverter : public ListOverloads<CageInfoConverter, Dto::CageInfo, QorSwitchApi::CageInfo_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorSwitchApi::CageInfo_t ToGenerated(const Dto::CageInfo& domain);
    static Dto::CageInfo FromGenerated(const QorSwitchApi::CageInfo_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
