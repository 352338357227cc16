/*
 * Returns fixed identification strings, plus the current local time of day formatted with
 * strftime's %X.
 */
#include "Qor/Spd/Logger/SpdLoggerInfo.h"

#include <ctime>

namespace Qor
{
namespace Spd
{
namespace Logger
{

std::string SpdLoggerInfo::ProjectName()
{
    return "Qor.Spd.Logger";
}
std::string SpdLoggerInfo::Version()
{
    return "3.0.2";
}
std::string SpdLoggerInfo::Build()
{
    return "?";
}

std::string SpdLoggerInfo::DateTime()
{
    std::time_t const now = std::time(nullptr);
    std::tm local{};
    char text[24] = {};
    // localtime_r fills a local tm rather than a shared static one. If it fails, the text is
    // empty.
    if (::localtime_r(&now, &local) == nullptr)
        return {};
    // strftime returns 0 when the result does not fit, which gives an empty string.
    std::size_t const length = std::strftime(text, sizeof(text), "%X", &local);
    return std::string(text, length);
}

} // namespace Logger
} // namespace Spd
} // namespace Qor
