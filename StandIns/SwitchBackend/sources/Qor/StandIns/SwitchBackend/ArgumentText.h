#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <thrift/TToString.h>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// Journal text of one argument: records, lists, maps and enumerations in
// the generated printed form, strings and binaries byte for byte, integers
// in decimal (i8 too, where the printed form would show a raw byte), bools
// as "true" or "false".
template <typename T>
std::string ArgumentText(T const& value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        return value ? "true" : "false";
    }
    else if constexpr (std::is_integral_v<T>)
    {
        return std::to_string(static_cast<long long>(value));
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        return value;
    }
    else
    {
        return apache::thrift::to_string(value);
    }
}

// Splits the stringised argument list "a, b, c" into its names.
std::vector<std::string> SplitArgumentNames(char const* names);

inline void AppendArguments(std::string&, std::vector<std::string> const&, std::size_t) {}

template <typename First, typename... Rest>
void AppendArguments(std::string& text, std::vector<std::string> const& names, std::size_t index, First const& first,
                     Rest const&... rest)
{
    if (index > 0)
    {
        text += ", ";
    }
    text += (index < names.size() ? names[index] : std::string("?")) + "=" + ArgumentText(first);
    AppendArguments(text, names, index + 1, rest...);
}

// "name=value, name=value" for the arguments of one call.
template <typename... Args>
std::string FormatArguments(char const* names, Args const&... args)
{
    std::string text;
    AppendArguments(text, SplitArgumentNames(names), 0, args...);
    return text;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
