#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The error for a value that has no row in the enum table `name`.
inline ZarnUboSwitch::Domain::Exception::DomainException UnmappedEnumValue(const char* name, const char* side,
                                                                           std::int64_t value)
{
    return ZarnUboSwitch::Domain::Exception::DomainException(std::string("No ") + name + " counterpart for the " +
                                                                 side + " value " + std::to_string(value),
                                                             ZarnUboSwitch::Domain::Dto::ErrorCode::InvalidArgument);
}

// Two-way table between a domain enum and a generated wire enum, built at run
// time from a list of pairs (the converters use the constant EnumTable below).
// Values are never cast across: every crossing is a lookup in one of the two maps.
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
    EnumAssociation(std::initializer_list<Pair> pairs)
        : EnumAssociation("enum", pairs)
    {
    }

    EnumAssociation(const char* name, std::initializer_list<Pair> pairs,
                    std::optional<DomainEnum> fallback = std::nullopt)
        : m_name(name),
          m_fallback(fallback)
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
        return UnmappedEnumValue(m_name, side, value);
    }

    const char* m_name;
    std::optional<DomainEnum> m_fallback;
    std::map<DomainEnum, WireEnum> m_domainToGenerated;
    std::map<WireEnum, DomainEnum> m_generatedToDomain;
};

// A wire name that a domain value has no counterpart for: the value gets no row.
struct NoCounterpart
{
};

template <typename DomainEnum, typename WireEnum>
struct EnumPair
{
    constexpr EnumPair(DomainEnum domainValue, WireEnum wireValue)
        : domain(domainValue),
          wire(wireValue),
          present(true)
    {
    }
    constexpr EnumPair(DomainEnum domainValue, NoCounterpart)
        : domain(domainValue),
          wire(),
          present(false)
    {
    }

    DomainEnum domain;
    WireEnum wire;
    bool present;
};

// The constant form of EnumAssociation, over a fixed array of pairs, with the
// same lookups: a value without a row goes to the fallback row or throws
// DomainException with InvalidArgument, and a wire value shared by several
// rows maps back to the smallest domain value.
template <typename DomainEnum, typename WireEnum>
class EnumTable
{
public:
    using Pair = EnumPair<DomainEnum, WireEnum>;

    template <std::size_t Count>
    constexpr EnumTable(const char* name, const Pair (&pairs)[Count], std::optional<DomainEnum> fallback)
        : m_name(name),
          m_pairs(pairs),
          m_count(Count),
          m_fallback(fallback)
    {
    }

    // Each domain value has at most one row, and the fallback value has one.
    constexpr bool IsSound() const
    {
        for (std::size_t index = 0; index < m_count; ++index)
        {
            for (std::size_t other = index + 1; other < m_count; ++other)
            {
                if (m_pairs[index].present && m_pairs[other].present && m_pairs[index].domain == m_pairs[other].domain)
                {
                    return false;
                }
            }
        }
        return !m_fallback || IndexOf(*m_fallback) < m_count;
    }

    WireEnum ToGenerated(DomainEnum value) const
    {
        if (const Pair* pair = Find(value))
        {
            return pair->wire;
        }
        if (m_fallback)
        {
            return Find(*m_fallback)->wire;
        }
        throw UnmappedEnumValue(m_name, "domain", static_cast<std::int64_t>(value));
    }

    DomainEnum FromGenerated(WireEnum value) const
    {
        const Pair* best = nullptr;
        for (std::size_t index = 0; index < m_count; ++index)
        {
            const Pair& pair = m_pairs[index];
            if (pair.present && pair.wire == value && (best == nullptr || pair.domain < best->domain))
            {
                best = &pair;
            }
        }
        if (best != nullptr)
        {
            return best->domain;
        }
        if (m_fallback)
        {
            return *m_fallback;
        }
        throw UnmappedEnumValue(m_name, "wire", static_cast<std::int64_t>(value));
    }

private:
    // The row of a domain value, or m_count. An index and not a pointer: the
    // sanitizers' instrumentation makes a pointer comparison non-constant.
    constexpr std::size_t IndexOf(DomainEnum value) const
    {
        std::size_t index = 0;
        while (index < m_count && !(m_pairs[index].present && m_pairs[index].domain == value))
        {
            ++index;
        }
        return index;
    }

    const Pair* Find(DomainEnum value) const
    {
        const std::size_t index = IndexOf(value);
        return index < m_count ? &m_pairs[index] : nullptr;
    }

    const char* m_name;
    const Pair* m_pairs;
    std::size_t m_count;
    std::optional<DomainEnum> m_fallback;
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift

// One row pairing a domain value with the wire value of the same name.
#define QOR_ENUM_PAIR_ROW(Name, Number) Pair(D::Name, W::Name),

// Defines the constant table of the Dto enum `DomainEnum` (a bare name with a
// QOR_<DomainEnum>_VALUES list) against the generated enum `WireEnum`, and the
// converter's lookup pair over it. Every domain value pairs with the wire
// value of its own name, looked up in `WireNames`: the wire enum itself, or a
// struct derived from it that adds the names that differ (an alias of another
// wire value, or a NoCounterpart for a value without a row). `fallback` is a
// `D` value or std::nullopt.
#define QOR_ENUM_PAIRING_NAMED(Converter, DomainEnum, WireEnum, WireNames, fallback)                                   \
    namespace                                                                                                          \
    {                                                                                                                  \
    struct DomainEnum##Pairing                                                                                         \
    {                                                                                                                  \
        using D = ::Qor::ZarnUboSwitch::Domain::Dto::DomainEnum;                                                       \
        using W = WireNames;                                                                                           \
        using Table = ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumTable<D, WireEnum::type>;       \
        using Pair = Table::Pair;                                                                                      \
        static constexpr Pair pairs[] = {QOR_##DomainEnum##_VALUES(QOR_ENUM_PAIR_ROW)};                                \
        static constexpr Table table{#WireEnum, pairs, fallback};                                                      \
        static_assert(table.IsSound(), #DomainEnum ": a domain value has two rows or the fallback has none");          \
    };                                                                                                                 \
    }                                                                                                                  \
    WireEnum::type Converter::ToGeneratedEnum(DomainEnum##Pairing::D value)                                            \
    {                                                                                                                  \
        return DomainEnum##Pairing::table.ToGenerated(value);                                                          \
    }                                                                                                                  \
    DomainEnum##Pairing::D Converter::FromGeneratedEnum(WireEnum::type value)                                          \
    {                                                                                                                  \
        return DomainEnum##Pairing::table.FromGenerated(value);                                                        \
    }

// The same where every wire name is the domain value's own.
#define QOR_ENUM_PAIRING(Converter, DomainEnum, WireEnum, fallback)                                                    \
    QOR_ENUM_PAIRING_NAMED(Converter, DomainEnum, WireEnum, WireEnum, fallback)
