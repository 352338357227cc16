#pragma once

namespace Qor::ZarnUboSwitch::Domain::Dto
{
}
namespace Qor::ZarnUboSwitch::Domain::Common
{
}
namespace Qor::ZarnUboSwitch::Domain::BaseTypes
{
}

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The domain side of every converter.
namespace Dto = ::Qor::ZarnUboSwitch::Domain::Dto;
namespace Common = ::Qor::ZarnUboSwitch::Domain::Common;
namespace BaseTypes = ::Qor::ZarnUboSwitch::Domain::BaseTypes;

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
