/*
 * Converts the per-call header, whose only field is the token.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::Header_t HeaderConverter::ToGenerated(const Dto::Header& domain)
{
    QorSwitchApi::Header_t wire;
    QOR_OPTIONAL_TO_WIRE(Token, AsIs);
    return wire;
}

Dto::Header HeaderConverter::FromGenerated(const QorSwitchApi::Header_t& wire)
{
    Dto::Header domain;
    // The token is read back with a plain copy, while ToGenerated uses the optional macro, so the
    // two directions are not written alike.
    QOR_COPY_FROM_WIRE(Token);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
