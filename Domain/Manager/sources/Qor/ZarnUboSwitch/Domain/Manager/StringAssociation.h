#pragma once

#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace Qor::ZarnUboSwitch::Domain::Common
{

// Two-way name table of an enumeration. The name keys point into the names
// held by the first map, so each name is stored once.
template <typename E>
class StringAssociation
{
public:
    StringAssociation(std::initializer_list<std::pair<E, const char*>> pairs, E defaultValue)
        : typeToString(),
          stringToType(),
          m_default(defaultValue)
    {
        for (const auto& pair : pairs)
        {
            // The first pair of a value wins.
            auto inserted = typeToString.emplace(pair.first, pair.second);
            if (inserted.second)
            {
                stringToType.emplace(inserted.first->second.c_str(), pair.first);
            }
        }
    }

    StringAssociation(const StringAssociation&) = delete;
    StringAssociation& operator=(const StringAssociation&) = delete;

    // The name of a value, or an empty text for a value that the table does not hold.
    std::string ToString(E value) const
    {
        auto found = typeToString.find(value);
        return found == typeToString.end() ? std::string() : found->second;
    }

    // The value of a name, or the default value for a name that the table does not hold.
    E FromString(const std::string& name) const
    {
        auto found = stringToType.find(name.c_str());
        return found == stringToType.end() ? m_default : found->second;
    }

    E Default() const { return m_default; }

private:
    struct ByteOrder
    {
        bool operator()(const char* left, const char* right) const { return std::strcmp(left, right) < 0; }
    };

    std::map<E, std::string> typeToString;
    std::map<const char*, E, ByteOrder> stringToType;
    E m_default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Common
