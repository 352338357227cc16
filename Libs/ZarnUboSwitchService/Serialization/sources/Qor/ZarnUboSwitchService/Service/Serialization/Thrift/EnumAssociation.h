#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Two-way table between a domain enum and a generated wire enum. Values are
// never cast across: every crossing is a lookup in one of the two maps.
//
// A value without a row goes to the fallback row when the table has one (the
// domain "Unknown" value), and otherwise throws DomainException with
// InvalidArgument, so a lookup never yields an undefined value.
template <typename DomainEnum, typename WireEnum>
class EnumAssociation
{
public:
    using Pair = std::pair<const DomainEnum, const WireEnum>;

    // The first pair for a domain value wins; when several domain values share
    // a wire value, the reverse entry keeps the smallest domain value.
    EnumAssociation(std::initializer_list<Pair> pairs) : EnumAssociation("enum", pairs) {}

    EnumAssociation(const char* name, std::initializer_list<Pair> pairs,
                    std::optional<DomainEnum> fallback = std::nullopt)
        : m_name(name), m_fallback(fallback)
    {
        for (const auto& pair : pairs)
        {
            m_domainToGenerated.insert(pair);
        }
        for (const auto& entry : m_domainToGenerated)
        {
            m_generatedToDomain.emplace(entry.second, entry.first);
        }
        if (m_fallback && m_domainToGenerated.count(*m_fallback) == 0)
        {
            throw std::logic_error(std::string("EnumAssociation ") + m_name + ": fallback value has no row");
        }
    }

    WireEnum ToGenerated(DomainEnum value) const
    {
        const auto found = m_domainToGenerated.find(value);
        if (found != m_domainToGenerated.end())
        {
            return found->second;
        }
        if (m_fallback)
        {
            return m_domainToGenerated.at(*m_fallback);
        }
        throw Unmapped("domain", static_cast<std::int64_t>(value));
    }

    DomainEnum FromGenerated(WireEnum value) const
    {
        const auto found = m_generatedToDomain.find(value);
        if (found != m_generatedToDomain.end())
        {
            return found->second;
        }
        if (m_fallback)
        {
            return *m_fallback;
        }
        throw Unmapped("wire", static_cast<std::int64_t>(value));
    }

    const std::map<DomainEnum, WireEnum>& DomainToGenerated() const { return m_domainToGenerated; }
    const std::map<WireEnum, DomainEnum>& GeneratedToDomain() const { return m_generatedToDomain; }

private:
    ZarnUboSwitch::Domain::Exception::DomainException Unmapped(const char* side, std::int64_t value) const
    {
        return ZarnUboSwitch::Domain::Exception::DomainException(
            std::string("No ") + m_name + " counterpart for the " + side + " value " + std::to_string(value),
            ZarnUboSwitch::Domain::Dto::ErrorCode::InvalidArgument);
    }

    const char* m_name;
    std::optional<DomainEnum> m_fallback;
    std::map<DomainEnum, WireEnum> m_domainToGenerated;
    std::map<WireEnum, DomainEnum> m_generatedToDomain;
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift

// Defines one table, built on first use (so no static-initialisation order
// matters), and the converter's lookup pair over it. In the rows, `D` names
// the domain enum and `W` the wire enum; `fallback` is a `D` value or
// std::nullopt.
#define QOR_ENUM_ASSOCIATION(Converter, table, DomainEnum, WireEnum, fallback, ...)                                     \
    static const ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumAssociation<DomainEnum,                \
                                                                                             WireEnum::type>&           \
        table()                                                                                                         \
    {                                                                                                                   \
        using D = DomainEnum;                                                                                           \
        using W = WireEnum;                                                                                             \
        static const ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumAssociation<DomainEnum,            \
                                                                                                 WireEnum::type>        \
            instance(#WireEnum, {__VA_ARGS__}, fallback);                                                               \
        return instance;                                                                                                \
    }                                                                                                                   \
    WireEnum::type Converter::ToGeneratedEnum(DomainEnum value) { return table().ToGenerated(value); }                 \
    DomainEnum Converter::FromGeneratedEnum(WireEnum::type value) { return table().FromGenerated(value); }
