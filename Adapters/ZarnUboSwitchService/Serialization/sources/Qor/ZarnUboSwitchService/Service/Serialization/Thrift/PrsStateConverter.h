#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

#include <map>
#include <string>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The protection-switching states of GetStatus, keyed by interface name; each
// state goes through the PrsState table.
class PrsStateConverter
{
public:
    static std::map<std::string, QorSwitchApi::PrsState_t::type>
    ToGenerated(const std::map<std::string, Dto::PrsState>& domain);
    static std::map<std::string, Dto::PrsState>
    FromGenerated(const std::map<std::string, QorSwitchApi::PrsState_t::type>& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
