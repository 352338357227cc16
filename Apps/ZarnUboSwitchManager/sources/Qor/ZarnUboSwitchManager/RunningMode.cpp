/*
 * Decides whether a command-line word selects the console mode by comparing it with "Console"
 * letter by letter, ignoring case.
 */
#include "Qor/ZarnUboSwitchManager/RunningMode.h"

#include <cctype>

namespace Qor
{
namespace ZarnUboSwitchManager
{

bool RunningMode::IsConsoleMode(std::string const& text)
{
    static std::string const console = "Console";
    if (text.size() != console.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
    {
        // The cast to unsigned char keeps toupper defined for bytes above 127.
        auto const upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
        if (upper(text[k]) != upper(console[k]))
            return false;
    }
    return true;
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
