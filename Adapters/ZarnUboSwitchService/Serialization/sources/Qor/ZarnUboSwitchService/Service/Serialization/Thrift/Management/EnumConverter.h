#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ChangeMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskStatus.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorZarnAPI/ZarnAPI_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

// The only way a management-API enum value crosses between the domain and the
// wire. A TaskStatus without a row becomes Unknown; any other value without a
// row (ModuleVersion __LAST__ among them) throws DomainException with InvalidArgument.
class EnumConverter
{
public:
    EnumConverter() = delete;

    static QorZarnAPI::MODULE_VERSION::type ToGeneratedEnum(Dto::ModuleVersion value);
    static Dto::ModuleVersion FromGeneratedEnum(QorZarnAPI::MODULE_VERSION::type value);
    static QorZarnAPI::CHANGE_MODE::type ToGeneratedEnum(Dto::ChangeMode value);
    static Dto::ChangeMode FromGeneratedEnum(QorZarnAPI::CHANGE_MODE::type value);
    static QorZarnAPI::TARGET_LOCATION::type ToGeneratedEnum(Dto::TargetLocation value);
    static Dto::TargetLocation FromGeneratedEnum(QorZarnAPI::TARGET_LOCATION::type value);
    static QorZarnAPI::TASK_STATUS::type ToGeneratedEnum(Dto::TaskStatus value);
    static Dto::TaskStatus FromGeneratedEnum(QorZarnAPI::TASK_STATUS::type value);
    static QorZarnAPI::TASK_ACTION::type ToGeneratedEnum(Dto::TaskAction value);
    static Dto::TaskAction FromGeneratedEnum(QorZarnAPI::TASK_ACTION::type value);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
