/*
 * Splits a stringised argument list on commas and drops all whitespace: "a, b ,c" gives a, b and
 * c, "a,,b" keeps an empty middle name, a trailing comma adds nothing, and a null pointer gives an
 * empty list.
 */
#include "Qor/StandIns/SwitchBackend/ArgumentText.h"

#include <cctype>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

std::vector<std::string> SplitArgumentNames(char const* names)
{
    std::vector<std::string> result;
    std::string current;
    for (char const* c = names; c != nullptr && *c != '\0'; ++c)
    {
        if (*c == ',')
        {
            result.push_back(current);
            current.clear();
        }
        else if (!std::isspace(static_cast<unsigned char>(*c)))
        {
            current += *c;
        }
    }
    if (!current.empty())
    {
        result.push_back(current);
    }
    return result;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
