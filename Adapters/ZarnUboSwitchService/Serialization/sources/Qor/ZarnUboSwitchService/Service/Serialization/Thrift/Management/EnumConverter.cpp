/*
 * Defines the management-API enum pairings with one macro call per enum. Each call gives the
 * domain enum, the generated enum and the fallback for a value without a row.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/EnumConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumAssociation.h"

#include <optional>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

namespace
{

struct ModuleVersionWireNames : QorZarnAPI::MODULE_VERSION
{
    // The domain name Application pairs with the wire's SwitchManager.
    static constexpr type Application = SwitchManager;
    // The management API cannot ask for the domain ModuleVersion __LAST__: it has no row.
    static constexpr NoCounterpart __LAST__{};
};

} // namespace

// Only TaskStatus has a fallback value; each std::nullopt here means there is no fallback.
QOR_ENUM_PAIRING_NAMED(EnumConverter, ModuleVersion, QorZarnAPI::MODULE_VERSION, ModuleVersionWireNames, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, ChangeMode, QorZarnAPI::CHANGE_MODE, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, TargetLocation, QorZarnAPI::TARGET_LOCATION, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, TaskStatus, QorZarnAPI::TASK_STATUS, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, TaskAction, QorZarnAPI::TASK_ACTION, std::nullopt)

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
