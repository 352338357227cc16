/*
 * Converts a config-file record between the domain Dto::ConfigFile and the Thrift ConfigFile_t. On
 * the way to the wire only Name is copied directly, and every other field goes through
 * QOR_OPTIONAL_TO_WIRE with either enum conversion or AsIs.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConfigFileConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::ConfigFile_t ConfigFileConverter::ToGenerated(const Dto::ConfigFile& domain)
{
    QorSwitchApi::ConfigFile_t wire;
    // Name is the one field sent without the optional macro.
    QOR_COPY_TO_WIRE(Name);
    QOR_OPTIONAL_TO_WIRE(Type, EnumConverter::ToGeneratedEnum);
    QOR_OPTIONAL_TO_WIRE(Comment, AsIs);
    QOR_OPTIONAL_TO_WIRE(State, EnumConverter::ToGeneratedEnum);
    QOR_OPTIONAL_TO_WIRE(BaseName, AsIs);
    QOR_OPTIONAL_TO_WIRE(BaseType, EnumConverter::ToGeneratedEnum);
    return wire;
}

Dto::ConfigFile ConfigFileConverter::FromGenerated(const QorSwitchApi::ConfigFile_t& wire)
{
    Dto::ConfigFile domain;
    // The read side uses plain copies for Name, Comment and BaseName and enum reads for Type,
    // State and BaseType. Unlike CageInfo, no default is set before the enums are read.
    QOR_COPY_FROM_WIRE(Name);
    QOR_ENUM_FROM_WIRE(Type);
    QOR_COPY_FROM_WIRE(Comment);
    QOR_ENUM_FROM_WIRE(State);
    QOR_COPY_FROM_WIRE(BaseName);
    QOR_ENUM_FROM_WIRE(BaseType);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
