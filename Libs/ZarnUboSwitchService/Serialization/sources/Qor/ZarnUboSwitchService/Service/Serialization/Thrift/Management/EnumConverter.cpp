#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/EnumConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumAssociation.h"

#include <optional>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

// The management API cannot ask for the domain ModuleVersion __LAST__: it has no row.
QOR_ENUM_ASSOCIATION(EnumConverter, moduleVersion, Dto::ModuleVersion, QorZarnAPI::MODULE_VERSION, std::nullopt,
    {D::Application, W::SwitchManager}, {D::API, W::API}, {D::Package, W::Package})

QOR_ENUM_ASSOCIATION(EnumConverter, changeMode, Dto::ChangeMode, QorZarnAPI::CHANGE_MODE, std::nullopt,
    {D::Immediate, W::Immediate}, {D::Postpone, W::Postpone})

QOR_ENUM_ASSOCIATION(EnumConverter, targetLocation, Dto::TargetLocation, QorZarnAPI::TARGET_LOCATION, std::nullopt,
    {D::LocalStorage, W::LocalStorage}, {D::UsbKey, W::UsbKey})

QOR_ENUM_ASSOCIATION(EnumConverter, taskStatus, Dto::TaskStatus, QorZarnAPI::TASK_STATUS, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Scheduled, W::Scheduled}, {D::InProgress, W::InProgress},
    {D::Finished, W::Finished}, {D::Failed, W::Failed}, {D::Canceled, W::Canceled})

QOR_ENUM_ASSOCIATION(EnumConverter, taskAction, Dto::TaskAction, QorZarnAPI::TASK_ACTION, std::nullopt,
    {D::Cancel, W::Cancel}, {D::Remove, W::Remove})

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
