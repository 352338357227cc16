/*
 * Declares conversion of a task identifier between Common::Guid and the generated Guid_t.
 * ListOverloads, given this class as its first argument, adds list forms, and the
 * using-declarations keep them visible.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorZarnAPI/ZarnAPI_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

// Task identifier: the 16 bytes of the Guid in stored order.
class GuidConverter : public ListOverloads<GuidConverter, Common::Guid, QorZarnAPI::Guid_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorZarnAPI::Guid_t ToGenerated(const Common::Guid& domain);
    static Common::Guid FromGenerated(const QorZarnAPI::Guid_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
