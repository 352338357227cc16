/*
 * Declares the conversions between Dto::PTPConfig and PTPConfig_t. ListOverloads adds the list
 * forms that the result table pairs with PTPConfigList.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PtpTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One PTP configuration.
class PTPConfigConverter : public ListOverloads<PTPConfigConverter, Dto::PTPConfig, QorSwitchApi::PTPConfig_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    // The using-declarations above keep the base list forms visible beside these single-record
    // functions.
    static QorSwitchApi::PTPConfig_t ToGenerated(const Dto::PTPConfig& domain);
    static Dto::PTPConfig FromGenerated(const QorSwitchApi::PTPConfig_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
