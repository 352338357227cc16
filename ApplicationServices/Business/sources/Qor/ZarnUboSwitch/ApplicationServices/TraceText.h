#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::TraceText
{

// What the header line shows instead of the token: the token is a credential.
constexpr const char TokenMask[] = "********";

// "Header", then " Token: [" + the mask + "]" when a token is set.
std::string Of(const Domain::Dto::Header& header);

// Numbers, bool, strings (control characters escaped), enum names and records
// take the domain model's text forms.
template <typename T>
auto Of(const T& value) -> decltype(Domain::Dto::TextForm::Of(value))
{
    return Domain::Dto::TextForm::Of(value);
}

namespace Detail
{
template <typename T>
constexpr bool IsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
}

// Plain values (numbers, names) joined by one blank; records and ids each after one blank,
// the first included. An empty list gives an empty text.
template <typename T>
std::string Of(const std::vector<T>& values)
{
    std::string text;
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        if (!Detail::IsPlain<T> || index != 0)
        {
            text.push_back(' ');
        }
        text.append(Of(values[index]));
    }
    return text;
}

// The entries in key order, "[Key: " + key + " Value: " + value + "]", joined by one blank.
template <typename Key, typename Value>
std::string Of(const std::map<Key, Value>& entries)
{
    std::string text;
    bool first = true;
    for (const auto& [key, value] : entries)
    {
        if (!first)
        {
            text.push_back(' ');
        }
        first = false;
        text.append("[Key: ").append(Of(key)).append(" Value: ").append(Of(value)).append("]");
    }
    return text;
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::TraceText
