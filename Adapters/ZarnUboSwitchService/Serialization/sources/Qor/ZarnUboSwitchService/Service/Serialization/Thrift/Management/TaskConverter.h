/*
 * Declares conversion of a background task between domain and wire forms. ListOverloads, given
 * this class as its first argument, adds list forms, and the using-declarations keep them beside
 * the single-record pair.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorZarnAPI/ZarnAPI_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

// A background task.
class TaskConverter : public ListOverloads<TaskConverter, Dto::Task, QorZarnAPI::Task_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorZarnAPI::Task_t ToGenerated(const Dto::Task& domain);
    static Dto::Task FromGenerated(const QorZarnAPI::Task_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
