#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/WireTypeLists.h"

#include <type_traits>
#include <utility>

// The conversions of the backend proxies, the other way round from the server's:
// ToWire takes a domain argument to the wire type of the generated method's
// parameter (the tag says which, since one domain enumeration has two wire forms),
// FromWire takes a wire reply to its domain value. A type that is the same on both
// sides goes through unchanged.
namespace Qor::ZarnUboSwitchService::Client::Thrift
{

namespace Dto = ::Qor::ZarnUboSwitch::Domain::Dto;
namespace Common = ::Qor::ZarnUboSwitch::Domain::Common;
namespace WireTypes = ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::WireTypes;
namespace DomainTypes = ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::DomainTypes;

template <typename Wire>
struct WireTag
{
};

#define QOR_DECLARE_TO_WIRE(Wire, Domain, Converter) Wire ToWire(const Domain& value, WireTag<Wire>);
#define QOR_DECLARE_FROM_WIRE(Domain, Wire, Converter) Domain FromWire(const Wire& value);
QOR_WIRE_ARGUMENT_TYPES(QOR_DECLARE_TO_WIRE)
QOR_WIRE_ENUM_TYPES(QOR_DECLARE_TO_WIRE)
QOR_WIRE_RESULT_TYPES(QOR_DECLARE_FROM_WIRE)
#undef QOR_DECLARE_TO_WIRE
#undef QOR_DECLARE_FROM_WIRE

// Strings, integers and lists or maps of them are the same on both sides.
template <typename Wire, typename Domain>
const Domain& ToWire(const Domain& value, WireTag<Wire>)
{
    return value;
}

template <typename T>
T FromWire(T value)
{
    return value;
}

template <typename T>
using WireParameter = std::remove_cv_t<std::remove_reference_t<T>>;

// A generated method whose reply comes back in its first parameter.
template <typename Object, typename Client, typename Reply, typename... Params, typename... Args>
auto InvokeInto(Object& client, void (Client::*method)(Reply&, Params...), const Args&... args)
{
    Reply reply{};
    (client.*method)(reply, ToWire(args, WireTag<WireParameter<Params>>{})...);
    return FromWire(std::move(reply));
}

// Calls a generated method with the domain arguments in their wire forms and
// gives back its reply in its domain form. Thrift returns structures, strings and
// containers through a first out-parameter and other values directly; the count
// of parameters tells which.
template <typename Object, typename Client, typename Result, typename... Params, typename... Args>
auto Invoke(Object& client, Result (Client::*method)(Params...), const Args&... args)
{
    if constexpr (sizeof...(Params) == sizeof...(Args) + 1)
        return InvokeInto(client, method, args...);
    else if constexpr (std::is_void_v<Result>)
        (client.*method)(ToWire(args, WireTag<WireParameter<Params>>{})...);
    else
        return FromWire((client.*method)(ToWire(args, WireTag<WireParameter<Params>>{})...));
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
