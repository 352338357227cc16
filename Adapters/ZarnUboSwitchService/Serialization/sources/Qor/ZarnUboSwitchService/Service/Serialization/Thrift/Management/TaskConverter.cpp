#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/TaskConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/GuidConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

QorZarnAPI::Task_t TaskConverter::ToGenerated(const Dto::Task& domain)
{
    QorZarnAPI::Task_t wire;
    // Required field: no flag of its own, the nested Guid_t carries its own.
    wire.TaskId = GuidConverter::ToGenerated(domain.TaskId);
    QOR_COPY_TO_WIRE(Name);
    QOR_COPY_TO_WIRE(CreationTime);
    QOR_COPY_TO_WIRE(CompletedTime);
    QOR_ENUM_TO_WIRE(Status);
    QOR_COPY_TO_WIRE(Progress);
    QOR_OPTIONAL_TO_WIRE(ErrorMessage, AsIs);
    return wire;
}

Dto::Task TaskConverter::FromGenerated(const QorZarnAPI::Task_t& wire)
{
    Dto::Task domain;
    // A task whose times or status did not arrive: times 0 and status Unknown,
    // not the wire's Scheduled.
    domain.CreationTime = 0;
    domain.CompletedTime = 0;
    domain.Status = Dto::TaskStatus::Unknown;
    domain.TaskId = GuidConverter::FromGenerated(wire.TaskId);
    QOR_COPY_FROM_WIRE(Name);
    QOR_COPY_FROM_WIRE(CreationTime);
    QOR_COPY_FROM_WIRE(CompletedTime);
    QOR_ENUM_FROM_WIRE(Status);
    QOR_COPY_FROM_WIRE(Progress);
    QOR_COPY_FROM_WIRE(ErrorMessage);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
