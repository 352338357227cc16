#pragma once

#include <cstddef>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

template <typename Enum>
struct EnumTextRow
{
    Enum value;
    const char* text;
};

// Text of an enum value from its rows (the last row for a value wins), or the
// enum's fallback text for a value it does not name.
template <typename Enum, std::size_t Count>
std::string EnumText(Enum value, const EnumTextRow<Enum> (&rows)[Count], const char* fallback)
{
    for (std::size_t index = Count; index > 0; --index)
    {
        if (rows[index - 1].value == value)
        {
            return rows[index - 1].text;
        }
    }
    return fallback;
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto

// One row whose text is the value's own name.
#define QOR_ENUM_NAME_ROW(Name, Number) {Enum::Name, #Name},

// Defines ToString for a Dto enum from its value list: each value reads as its
// own name, except where one of the trailing {Enum::Value, "text"} rows says
// otherwise; a value the enum does not name reads as `fallback`.
#define QOR_ENUM_TEXTS(EnumName, fallback, ...)                                                                        \
    std::string ToString(EnumName value)                                                                               \
    {                                                                                                                  \
        using Enum = EnumName;                                                                                         \
        static constexpr EnumTextRow<Enum> rows[] = {QOR_##EnumName##_VALUES(QOR_ENUM_NAME_ROW) __VA_ARGS__};          \
        return EnumText(value, rows, fallback);                                                                        \
    }
