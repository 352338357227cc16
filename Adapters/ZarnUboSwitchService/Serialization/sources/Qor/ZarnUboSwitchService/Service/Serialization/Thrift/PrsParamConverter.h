/*
 * Declares the conversions of one protection-switching parameter set. MapOverloads adds the forms
 * over string-keyed maps that the result table uses for PrsParamMap.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The parameters of one protection-switching interface; every field optional.
class PrsParamConverter : public MapOverloads<PrsParamConverter, Dto::PrsParam, QorSwitchApi::PrsParam_t>
{
public:
    using MapOverloads::FromGenerated;
    using MapOverloads::ToGenerated;
    // These hide MapOverloads' same-named functions, so the using-declarations above are needed
    // for the map forms.
    static QorSwitchApi::PrsParam_t ToGenerated(const Dto::PrsParam& domain);
    static Dto::PrsParam FromGenerated(const QorSwitchApi::PrsParam_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
