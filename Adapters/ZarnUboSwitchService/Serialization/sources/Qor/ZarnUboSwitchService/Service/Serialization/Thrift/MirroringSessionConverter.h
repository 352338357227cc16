/*
 * Declares the per-session conversions. ListOverloads is given the converter with its domain and
 * wire types and adds the list forms that the result table pairs with MirroringSessionList.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/HardwareTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One port-mirroring session.
class MirroringSessionConverter
    : public ListOverloads<MirroringSessionConverter, Dto::MirroringSession, QorSwitchApi::MirroringSession_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    // Declaring these hides the base's same-named functions, so the using-declarations above are
    // what keep the list forms callable.
    static QorSwitchApi::MirroringSession_t ToGenerated(const Dto::MirroringSession& domain);
    static Dto::MirroringSession FromGenerated(const QorSwitchApi::MirroringSession_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
