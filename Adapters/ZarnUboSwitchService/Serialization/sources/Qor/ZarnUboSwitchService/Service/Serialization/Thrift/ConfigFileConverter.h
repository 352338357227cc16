/*
 * Declares the two-way converter between the domain ConfigFile and the generated ConfigFile_t.
 * ListOverloads turns its single-record overloads into vector overloads that call them once per
 * element.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/Config_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// A stored configuration file; each optional part travels only when present.
class ConfigFileConverter : public ListOverloads<ConfigFileConverter, Dto::ConfigFile, QorSwitchApi::ConfigFile_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    // The using declarations above keep these two from hiding the inherited vector overloads.
    static QorSwitchApi::ConfigFile_t ToGenerated(const Dto::ConfigFile& domain);
    static Dto::ConfigFile FromGenerated(const QorSwitchApi::ConfigFile_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
