/*
 * Formats a time as UTC text with gmtime_r and strftime, and gives empty text when the conversion
 * fails.
 */
#include "Qor/LogBanner/UtcTimeText.h"

namespace Qor
{
namespace LogBanner
{

std::string UtcTimeText(std::time_t time)
{
    std::tm parts{};
    if (!::gmtime_r(&time, &parts))
        return {};
    char text[64];
    std::size_t const length = std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &parts);
    return std::string(text, length);
}

} // namespace LogBanner
} // namespace Qor
