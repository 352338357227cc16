#pragma once

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The conversion of a field that goes over unchanged.
template <typename T>
const T& AsIs(const T& value)
{
    return value;
}

// Converts every element, keeping the length, the order and any repeated element.
template <typename Out, typename In, typename Convert>
std::vector<Out> ConvertEach(const std::vector<In>& items, Convert convert)
{
    std::vector<Out> result;
    result.reserve(items.size());
    for (const auto& item : items)
    {
        result.push_back(convert(item));
    }
    return result;
}

// Converts the value of every entry; the keys are copied unchanged.
template <typename Out, typename In, typename Convert>
std::map<std::string, Out> ConvertValues(const std::map<std::string, In>& entries, Convert convert)
{
    std::map<std::string, Out> result;
    for (const auto& entry : entries)
    {
        result.emplace_hint(result.end(), entry.first, convert(entry.second));
    }
    return result;
}

// List overloads of a record converter, element by element through its single
// overloads. A converter derives from it and names both with `using`.
template <typename Converter, typename Domain, typename Wire>
struct ListOverloads
{
    static std::vector<Wire> ToGenerated(const std::vector<Domain>& items)
    {
        return ConvertEach<Wire>(items, [](const Domain& item) { return Converter::ToGenerated(item); });
    }

    static std::vector<Domain> FromGenerated(const std::vector<Wire>& items)
    {
        return ConvertEach<Domain>(items, [](const Wire& item) { return Converter::FromGenerated(item); });
    }
};

// Overloads over maps keyed by interface name; each value goes through the
// converter's overload for its type (a record or a list of records).
template <typename Converter, typename DomainValue, typename WireValue>
struct MapOverloads
{
    static std::map<std::string, WireValue> ToGenerated(const std::map<std::string, DomainValue>& entries)
    {
        return ConvertValues<WireValue>(entries,
                                        [](const DomainValue& value) { return Converter::ToGenerated(value); });
    }

    static std::map<std::string, DomainValue> FromGenerated(const std::map<std::string, WireValue>& entries)
    {
        return ConvertValues<DomainValue>(entries,
                                          [](const WireValue& value) { return Converter::FromGenerated(value); });
    }
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift

// Field shapes of the record converters. A converter body names its wire record
// `wire` and its domain value `domain`, and both sides use the same field names.
// The set flags of generated records are bit-fields, so no reference or member
// pointer can reach them: the flag is named here beside its field instead.

// A value into a wire field, marked set whatever the value.
#define QOR_TO_WIRE(Field, value)                                                                                      \
    do                                                                                                                 \
    {                                                                                                                  \
        wire.Field = (value);                                                                                          \
        wire.__isset.Field = true;                                                                                     \
    } while (false)

#define QOR_COPY_TO_WIRE(Field) QOR_TO_WIRE(Field, domain.Field)
#define QOR_ENUM_TO_WIRE(Field) QOR_TO_WIRE(Field, EnumConverter::ToGeneratedEnum(domain.Field))

// An Optional converted only when it holds a value; the flag then says exactly
// whether it did (which also clears the flag of a field with a declared default).
#define QOR_OPTIONAL_TO_WIRE(Field, convert)                                                                           \
    do                                                                                                                 \
    {                                                                                                                  \
        if (domain.Field.IsSet())                                                                                      \
        {                                                                                                              \
            wire.Field = convert(domain.Field.ThisRef());                                                              \
        }                                                                                                              \
        wire.__isset.Field = domain.Field.IsSet();                                                                     \
    } while (false)

// A list field, marked set only when it holds at least one element.
#define QOR_LIST_TO_WIRE(Field, value)                                                                                 \
    do                                                                                                                 \
    {                                                                                                                  \
        wire.Field = (value);                                                                                          \
        wire.__isset.Field = !wire.Field.empty();                                                                      \
    } while (false)

// The reverse of every shape: a wire field marked set is converted and assigned
// (an Optional then holds it, an empty text or list too); otherwise the domain
// field keeps its starting value.
#define QOR_FROM_WIRE(Field, convert)                                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        if (wire.__isset.Field)                                                                                        \
        {                                                                                                              \
            domain.Field = convert(wire.Field);                                                                        \
        }                                                                                                              \
    } while (false)

#define QOR_COPY_FROM_WIRE(Field) QOR_FROM_WIRE(Field, AsIs)
#define QOR_ENUM_FROM_WIRE(Field) QOR_FROM_WIRE(Field, EnumConverter::FromGeneratedEnum)

// Statement forms for field lists (`#define FIELDS(X) X(A) X(B) ...`) of records
// whose plain fields are copied one to one in both directions.
#define QOR_COPY_FIELD_TO_WIRE(Field) QOR_COPY_TO_WIRE(Field);
#define QOR_COPY_FIELD_FROM_WIRE(Field) QOR_COPY_FROM_WIRE(Field);
#define QOR_ENUM_FIELD_TO_WIRE(Field) QOR_ENUM_TO_WIRE(Field);
#define QOR_ENUM_FIELD_FROM_WIRE(Field) QOR_ENUM_FROM_WIRE(Field);
#define QOR_OPTIONAL_FIELD_TO_WIRE(Field) QOR_OPTIONAL_TO_WIRE(Field, AsIs);
