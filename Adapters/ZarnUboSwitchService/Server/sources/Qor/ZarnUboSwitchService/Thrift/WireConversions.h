#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/WireTypeLists.h"

#include <map>
#include <string>
#include <vector>

// The conversions of the handlers, one overload per type, so that a handler names
// only its facade operation and the right converter follows from the argument's type.
// FromWire takes a wire argument to its domain value, ToWire a facade result to its
// wire value; a type that is the same on both sides goes through unchanged.

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

namespace Domain = ::Qor::ZarnUboSwitch::Domain;
namespace Dto = ::Qor::ZarnUboSwitch::Domain::Dto;
namespace Common = ::Qor::ZarnUboSwitch::Domain::Common;

namespace WireTypes = ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::WireTypes;
namespace DomainTypes = ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::DomainTypes;

#define QOR_DECLARE_FROM_WIRE(Wire, Domain, Converter) Domain FromWire(const Wire& value);
#define QOR_DECLARE_FROM_WIRE_ENUM(Wire, Domain, Converter) Domain FromWire(Wire value);
#define QOR_DECLARE_TO_WIRE(Domain, Wire, Converter) Wire ToWire(const Domain& value);
QOR_WIRE_ARGUMENT_TYPES(QOR_DECLARE_FROM_WIRE)
QOR_WIRE_ENUM_TYPES(QOR_DECLARE_FROM_WIRE_ENUM)
QOR_WIRE_RESULT_TYPES(QOR_DECLARE_TO_WIRE)
#undef QOR_DECLARE_FROM_WIRE
#undef QOR_DECLARE_FROM_WIRE_ENUM
#undef QOR_DECLARE_TO_WIRE

// Strings, integers and lists or maps of them are the same on both sides.
template <typename T>
const T& FromWire(const T& value)
{
    return value;
}

template <typename T>
T ToWire(T value)
{
    return value;
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
