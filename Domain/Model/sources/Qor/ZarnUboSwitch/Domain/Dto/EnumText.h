#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// Text of an enum value from its table, or the enum's fallback text for a value it does not name.
template <typename Enum>
std::string EnumText(Enum value, std::initializer_list<std::pair<Enum, const char*>> table, const char* fallback)
{
    for (const auto& entry : table)
    {
        if (entry.first == value)
        {
            return entry.second;
        }
    }
    return fallback;
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto

// One table entry whose text is the value's own name.
#define QOR_ENUM_TEXT(Enum, Name) std::pair<Enum, const char*>(Enum::Name, #Name)
